/*
 * Drives one block through a long run of random edits and stops at the first failure. The session
 * reports trouble as text, empty when all is well, so a single string carries the outcome of the
 * start, the steps and the final check to the verdict.
 */
#include "blocktestsupport.h"
#include "editsession.h"
#include "randomsource.h"

namespace {

const quint64 defaultSeed = 20240611;
const int operationCount = 100000;

} // namespace

class tst_Invariants : public QObject
{
    Q_OBJECT

private slots:
    void randomEdits();
};

// FBD_SEED=<number> replays a run; the seed in use is printed first.
void tst_Invariants::randomEdits()
{
    quint64 seed = defaultSeed;
    if (qEnvironmentVariableIsSet("FBD_SEED")) {
        bool ok = false;
        // toULongLong returns 0 on failure, so without the check below a mistyped value would
        // quietly run as seed 0.
        seed = qgetenv("FBD_SEED").toULongLong(&ok);
        QVERIFY2(ok, "FBD_SEED must be a non-negative decimal number");
    }
    qInfo("seed %llu", seed);

    BlockFactory factory;
    EditSession session(factory);
    RandomSource source(seed);
    QString failure = session.start();
    for (int i = 0; failure.isEmpty() && i < operationCount; ++i) {
        failure = session.step(source);
        if (!failure.isEmpty())
            failure = QStringLiteral("seed %1, operation %2 (%3): %4")
                              .arg(seed)
                              .arg(i)
                              .arg(session.lastOperation(), failure);
    }
    if (failure.isEmpty())
        failure = session.checkAll();
    QVERIFY2(failure.isEmpty(), qUtf8Printable(failure));
}

QTEST_GUILESS_MAIN(tst_Invariants)
#include "tst_invariants.moc"
