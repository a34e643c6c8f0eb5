// Qt's constructors of QGraphicsScene, QGraphicsItem and QGraphicsObject, by their Itanium
// names: each one of the program's calls lands here first.

#include <unistd.h>

#include <cstring>

namespace {

const int guardStatus = 97;

[[noreturn]] void made(const char *what)
{
    const char prefix[] = "graphicsguard: a ";
    const char suffix[] = " was made\n";
    // Nothing of Qt's may run here: the object is half made.
    ssize_t written = write(STDERR_FILENO, prefix, sizeof prefix - 1);
    written += write(STDERR_FILENO, what, std::strlen(what));
    written += write(STDERR_FILENO, suffix, sizeof suffix - 1);
    _exit(written > 0 ? guardStatus : guardStatus + 1);
}

} // namespace

#define FBD_GUARD(name, symbol, what) \
    extern "C" void name() __asm__(symbol); \
    extern "C" __attribute__((visibility("default"))) void name() \
    { \
        made(what); \
    }

FBD_GUARD(guardScene1, "_ZN14QGraphicsSceneC1EP7QObject", "QGraphicsScene")
FBD_GUARD(guardScene2, "_ZN14QGraphicsSceneC2EP7QObject", "QGraphicsScene")
FBD_GUARD(guardRectScene1, "_ZN14QGraphicsSceneC1ERK6QRectFP7QObject", "QGraphicsScene")
FBD_GUARD(guardRectScene2, "_ZN14QGraphicsSceneC2ERK6QRectFP7QObject", "QGraphicsScene")
FBD_GUARD(guardItem1, "_ZN13QGraphicsItemC1EPS_", "QGraphicsItem")
FBD_GUARD(guardItem2, "_ZN13QGraphicsItemC2EPS_", "QGraphicsItem")
FBD_GUARD(guardObject1, "_ZN15QGraphicsObjectC1EP13QGraphicsItem", "QGraphicsObject")
FBD_GUARD(guardObject2, "_ZN15QGraphicsObjectC2EP13QGraphicsItem", "QGraphicsObject")
