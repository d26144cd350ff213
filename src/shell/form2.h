// The about window (Form2).
#pragma once

#include "shell/edition.h"

#include <QDialog>

#include <functional>

class QLabel;

namespace zembrak {

class EventLabel;
class ImageWidget;
class PictureBox;

// The about window: name, version and two links, on its own shading. Made
// afresh for each opening and shown modally; loading it sounds the cymbal.
class Form2 : public QDialog {
    // Its own class name, for the interface screen readers read it through.
    Q_OBJECT
public:
    // cymbal: the main window's drum entry point with note 57.
    Form2(const Edition& edition, std::function<void()> cymbal, QWidget* parent = nullptr);

    // Load: shading over the outer size, version text, cymbal.
    void Form_Load();

    // "V" major "." minor, plain digits.
    static QString versionText();

    // Addresses of the two links, and the shown texts (without the scheme).
    static QString secondSite();
    static QString invitation();

    PictureBox* background = nullptr;
    ImageWidget* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    EventLabel* LabelCC = nullptr;
    QWidget* Line1 = nullptr;
    QLabel* Label3 = nullptr;
    EventLabel* Label4 = nullptr;

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void openPage(const QString& address);
    void widenToTexts();

    Edition m_edition;
    std::function<void()> m_cymbal;
};

} // namespace zembrak
