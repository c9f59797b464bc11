// What another program leaves on the clipboard, read as the framework reads it.
//
// Input: a byte choosing the form the bytes are offered in, then the bytes.

#include "FuzzSupport.h"
#include "Pasteboard.h"
#include "QtFuzzSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <array>

namespace {

const std::array<const char*, 6> kForms = {
    "text/plain", "text/plain;charset=utf-8", "text/plain;charset=ISO-8859-1", "text/plain;charset=utf-16",
    "text/html", "text/uri-list",
};

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartPlatformForFuzzing(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CFuzzInput input(data, size);
    const char* form = kForms[input.TakeByte() % kForms.size()];
    const std::string bytes = input.TakeRest();

    // The framework's own copy stands until another program writes.
    KeepFormattedCopy(L"own", "formatted");
    FuzzRequire(IsFormattedCopyCurrent() && GetPasteboardString() == L"own", "the own copy is on the pasteboard");

    auto* offered = new QMimeData;
    offered->setData(QString::fromLatin1(form), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    QGuiApplication::clipboard()->setMimeData(offered);

    FuzzRequire(!IsFormattedCopyCurrent(), "another writer ends the own copy");
    const std::wstring text = GetPasteboardString();
    FuzzRequire(PasteboardHasString() || text.empty(), "a string comes only from a pasteboard that has one");
    FuzzRequire(CanPasteText() == PasteboardHasString(), "only the pasteboard's string can be pasted");
    return 0;
}
