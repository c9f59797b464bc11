#pragma once
// What the save dialog asks of the window that runs it: whether a path is free to be written,
// and the one result of each run.

#include <cstdint>
#include <string>

// The values are the codes the course window's close protocol acts on.
enum class SaveResult : int32_t {
    // Written in the current format; the course now has this title and path.
    Saved = 0,
    // A summary or picture made; the course's title and path are as they were.
    WroteCopy = 1,
    // Written in the previous format; the course now has this title and path.
    SavedPreviousAdopted = 2,
    Cancelled = 3,
    // Nothing written: a failure, or the path is open in another window.
    NotWritten = 4,
};

class CSaveDialogOwner {
public:
    // True when the path is free to be written; false, after telling the user, when another
    // window shows a course with that path.
    virtual bool IsPathOpenElsewhere(const std::wstring& path) = 0;
    // Called exactly once per run of the dialog, when it has ended.
    virtual void AfterSaveDialog(SaveResult result) = 0;

protected:
    ~CSaveDialogOwner() = default;
};
