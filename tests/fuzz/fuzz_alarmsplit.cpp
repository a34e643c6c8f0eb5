#include "blocktestsupport.h"
#include "bytesource.h"
#include "editsession.h"

#include <QtCore/QCoreApplication>

#include <cstdio>
#include <cstdlib>

// One application and one loaded module serve every input, as one host process serves many
// diagrams. Each input starts from a new plug-in object and ends with all its blocks deleted,
// so that it replays alone.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_alarmsplit";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static BlockFactory factory;

    ByteSource source(data, size);
    EditSession session(factory);
    QString failure = session.start();
    while (failure.isEmpty() && !source.atEnd())
        failure = session.step(source);
    if (failure.isEmpty())
        failure = session.checkAll();
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(session.lastOperation()),
                     qUtf8Printable(failure));
        std::abort();
    }
    return 0;
}
