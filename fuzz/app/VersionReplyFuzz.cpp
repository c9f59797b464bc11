// The version check's reply as the server sends it: bytes decoded from UTF-8, handed to the
// reply handler. A reply is taken when it is within the size cap; one that is not leaves the
// notice as it was. What a reply gives lies within its bounds, a whole notice reads back field
// by field from its plain form, and what it makes due and what the dialog says come out of it
// without fault.

#include "FuzzSupport.h"
#include "Utf8.h"
#include "qt/QtFuzzSupport.h"
#include "window/VersionCheckDlg.h"
#include "window/VersionNotice.h"

#include <string>

namespace {

bool InBounds(const CVersionNotice::CGroup& group)
{
    return group.major >= 0 && group.major <= kMaxVersionNumber && group.minor >= 0
        && group.minor <= kMaxVersionNumber && group.patch >= 0 && group.patch <= kMaxVersionNumber;
}

bool IsKey(const std::string& key)
{
    if (key.empty() || key.size() > kMaxNewsKeyLength)
        return false;
    for (const char c : key) {
        if (c <= ' ' || c > '~')
            return false;
    }
    return true;
}

std::wstring Plain(const CVersionNotice::CGroup& group)
{
    return std::to_wstring(group.major) + L"." + std::to_wstring(group.minor) + L"." + std::to_wstring(group.patch)
        + L"-" + static_cast<wchar_t>(static_cast<unsigned char>(group.kind)) + L"_";
}

bool SameGroup(const CVersionNotice::CGroup& a, const CVersionNotice::CGroup& b)
{
    return a.major == b.major && a.minor == b.minor && a.patch == b.patch && a.kind == b.kind;
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartPlatformForFuzzing(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring reply = CUtf8::Decode(std::string(reinterpret_cast<const char*>(data), size));
    ResetVersionNotice();
    const std::wstring before = GetVersionNoticeText();
    if (!OnVersionReply(reply)) {
        FuzzRequire(GetVersionNoticeText() == before && !IsVersionNoticeReceived(), "a dropped reply changes nothing");
        FuzzRequire(!IsVersionNoticeDue(4, 34, true), "nothing is due without a notice");
        return 0;
    }

    FuzzRequire(reply.size() <= kMaxVersionReplyBytes, "a notice taken is short");
    FuzzRequire(GetVersionNoticeText() == reply, "the notice is the reply");
    CVersionNotice notice;
    const bool whole = ParseVersionNotice(reply, notice);
    FuzzRequire(InBounds(notice.release) && InBounds(notice.beta) && InBounds(notice.nextMajor),
                "version numbers are in bounds");
    FuzzRequire(notice.key.empty() || IsKey(notice.key), "the key is a short printable word");
    if (whole) {
        // The fields read back from the notice's plain form.
        FuzzRequire(IsKey(notice.key), "a whole notice has its key");
        CVersionNotice again;
        const std::wstring plain = Plain(notice.release) + Plain(notice.beta) + Plain(notice.nextMajor)
            + std::wstring(notice.key.begin(), notice.key.end());
        FuzzRequire(ParseVersionNotice(plain, again), "the plain form parses");
        FuzzRequire(SameGroup(again.release, notice.release) && SameGroup(again.beta, notice.beta)
                        && SameGroup(again.nextMajor, notice.nextMajor) && again.key == notice.key,
                    "the plain form reads back to the same fields");
    }

    IsVersionNoticeDue(4, 34, false);
    IsVersionNoticeDue(4, 34, true);
    notice.currentMajor = 4;
    notice.currentMinor = 34;
    ComposeVersionCheckTexts(notice, "e17", true);
    return 0;
}
