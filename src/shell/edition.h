// The program's two editions and the values in which they differ.
#pragma once

#include <QString>

namespace zembrak {

// The two builds of the program differ only in these values. The program
// file picks one with a compile definition; tests build windows of both.
struct Edition {
    QString name;                   // program file and internal name
    bool focusLeavesKeyOnRelease;   // focus moves to the hidden button on a key's release
    bool paintsPressedKey;          // a mouse-held key takes the background grey
    int file1Height;                // recordings list height, twips
    int imageRecTop;                // record image top, twips
    double smallFontPt;             // labels, list, text box, check boxes
    double largeFontPt;
    int designClientWidth, designClientHeight;  // main window, twips
    int form1Left, form1Top, form1ClientWidth, form1ClientHeight;
    int form2ClientWidth, form2ClientHeight;
    QString makerLink;              // address the about window's maker label opens
    bool legacy;

    static Edition main();
    static Edition legacyEdition();
    static Edition current();  // the one this program file was built as
};

} // namespace zembrak
