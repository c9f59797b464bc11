#pragma once
// What the colour dialog (CColorDlg) offers the controls inside it: the colour chosen in its
// parts strip and samples, its waiting one-time hints, its OK, which of its two tools is on,
// and the cursors of those tools.

#include <cstdint>

class CCursor;

class CColourChooser {
public:
    // The bucket paints a part with the dialog's current colour; the picker takes a part's
    // colour as the current one.
    enum class Tool { Bucket, Picker };

    virtual ~CColourChooser() = default;

    // The colour at a palette index was chosen on the part of the colour set's row (0-based).
    // With the picker on, the dialog picks that row's part; otherwise the colour becomes the
    // current colour and is applied.
    virtual void OnColourChosen(int32_t row, int32_t colourIndex) = 0;
    // Shows the one-time hints that wait for the mouse to be released.
    virtual void ShowPendingHints() = 0;
    // The dialog's OK, as its button gives it.
    virtual void Confirm() = 0;
    virtual Tool GetTool() const = 0;

    // Each the same object on every call, kept for the process.
    static const CCursor& GetPickerCursor();
    static const CCursor& GetBucketCursor();
};
