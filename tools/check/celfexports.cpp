/*
 * Walks the .dynsym table of an opened ELF image and collects the names of the symbols other
 * modules can link to. The section is found by type and name, its link field leads to the string
 * table, and each entry is filtered on binding, visibility and section before its name is fetched.
 * The image must have been opened successfully first, since its class picks the entry layout.
 */
#include "celfexports.h"

#include "celfimage.h"

namespace {

// Offsets into a symbol of the two classes: 32-bit at [0], 64-bit at [1].
struct SSymbolLayout
{
    quint64 size;
    int info, other, section;
};

const SSymbolLayout symbolLayouts[] = {{16, 12, 13, 14}, {24, 4, 5, 6}};

const quint64 sectionDynamicSymbols = 11;
const quint64 sectionStrings = 3;
const quint64 sectionUndefined = 0;
// An absolute symbol has a value but lies in no section; linkers enter version names this way.
const quint64 sectionAbsolute = 0xfff1;
const int bindGlobal = 1, bindWeak = 2, bindUnique = 10;
const int visibilityDefault = 0, visibilityProtected = 3;

bool isExport(const CElfImage &image, const SSymbolLayout &layout, quint64 symbol)
{
    quint64 info = 0, other = 0, section = 0;
    if (!image.get(symbol + layout.info, 1, &info) || !image.get(symbol + layout.other, 1, &other)
        || !image.get(symbol + layout.section, 2, &section))
        return false;
    // The binding is in the high four bits of info and the symbol type in the low four: 0x12 is
    // binding 1, global, with type 2.
    const int bind = int(info >> 4);
    const int visibility = int(other & 3);
    return (bind == bindGlobal || bind == bindWeak || bind == bindUnique)
            && (visibility == visibilityDefault || visibility == visibilityProtected)
            && section != sectionUndefined && section != sectionAbsolute;
}

} // namespace

bool CElfExports::read(const CElfImage &image, QStringList *names, QString *error)
{
    const SSymbolLayout &layout = symbolLayouts[image.is64Bit() ? 1 : 0];
    CElfImage::SSection symbols, strings;
    names->clear();
    if (!image.findSection(sectionDynamicSymbols, ".dynsym", &symbols)) {
        *error = QStringLiteral("the file has no dynamic symbol table (.dynsym)");
        return false;
    }
    if (symbols.entrySize != layout.size) {
        *error = QStringLiteral("the dynamic symbol table's entry size is %1, not %2")
                         .arg(QString::number(symbols.entrySize), QString::number(layout.size));
        return false;
    }
    // contains() also rules out an end that wraps, which the loop bound below relies on.
    if (!image.contains(symbols.offset, symbols.size) || !image.getSection(symbols.link, &strings)
        || strings.type != sectionStrings || !image.contains(strings.offset, strings.size)) {
        *error = QStringLiteral("the section or symbol tables lie outside the file");
        return false;
    }
    // Rounds down to whole entries: 100 bytes of 24-byte entries stop the walk at 96, after four.
    for (quint64 at = symbols.offset;
         at < symbols.offset + symbols.size / layout.size * layout.size; at += layout.size) {
        quint64 nameOffset = 0;
        QByteArray name;
        if (!isExport(image, layout, at))
            continue;
        // The name offset comes first in both classes. On failure the names gathered so far stay
        // in the list.
        if (!image.get(at, 4, &nameOffset) || !image.getString(strings, nameOffset, &name)) {
            *error = QStringLiteral("a symbol's name lies outside the string table");
            return false;
        }
        names->append(QString::fromLatin1(name));
    }
    return true;
}
