// Every translated text fits the control it is in, at 100 % zoom, in every
// language the program carries: the main window's controls (fixed sizes), the
// instrument label with each instrument's name and the instrument list, and
// the about window, which widens for a longer line.
#include "l10n/translations.h"
#include "shell/eventlabel.h"
#include "shell/form1.h"
#include "shell/form2.h"
#include "platform/texts.h"
#include "shell/imagewidget.h"
#include "shell/twips.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QFile>
#include <QLibraryInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace zembrak;
using namespace zembrak::test;

namespace {

const QStringList kLanguages{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("it"),
                             QStringLiteral("pt_BR"), QStringLiteral("ru"), QStringLiteral("pl"), QStringLiteral("cs"),
                             QStringLiteral("ja"), QStringLiteral("zh_CN")};

// The width a text needs in a label or button; several lines by the widest.
int neededWidth(const QWidget* control, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, control->fontMetrics().horizontalAdvance(QString(line).remove(QLatin1Char('&'))));
    return widest;
}

// The texts of a window's labels and buttons, in the order findChildren gives.
QStringList shownTexts(QWidget& window)
{
    QStringList texts;
    for (QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts << button->text();
    return texts;
}

// "Label1 "Text": needs 120 px, has 100": every shown text of a window's
// labels and buttons that is translated (differs from the English window's,
// whose few deliberately cut captions are the design's) and is wider than
// the control's inside.
QStringList clipped(QWidget& window, const QStringList& english)
{
    QStringList found;
    int index = -1;
    const auto check = [&](QWidget* control, const QString& text, int available) {
        ++index;
        if (!control->isVisibleTo(&window) || text.trimmed().isEmpty()
            || (index < english.size() && english.at(index) == text))
            return;
        const int needed = neededWidth(control, text);
        if (needed > available)
            found << QStringLiteral("%1 \"%2\": needs %3 px, has %4")
                         .arg(control->objectName(), text)
                         .arg(needed)
                         .arg(available);
    };
    for (QLabel* label : window.findChildren<QLabel*>())
        if (!label->wordWrap())
            check(label, label->text(), label->contentsRect().width() - 2 * label->margin());
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        check(button, button->text(), button->contentsRect().width());
    return found;
}

// A control's place in the window.
QRect inWindow(QWidget& window, QWidget* control)
{
    return {control->mapTo(&window, QPoint(0, 0)), control->size()};
}

} // namespace

class FitTest : public QObject {
    Q_OBJECT

private slots:
    void carriesTheTenLanguages()
    {
        QStringList carried = availableLanguages();
        QStringList wanted = kLanguages;
        carried.sort();
        wanted.sort();
        QCOMPARE(carried, wanted);
    }

    void textsAreTranslated_data() { languages(); }
    // A text of each kind comes out translated: the windows' own (tr), a
    // screen reader's name, and a plain module's message.
    void textsAreTranslated()
    {
        QFETCH(QString, language);
        QVERIFY(installTranslations(language));
        WindowHarness h;
        h.load();
        QVERIFY(h.window->lblDevice->toolTip() != QStringLiteral("Sound Devices"));
        QVERIFY(h.window->CommandSetfocus->accessibleName() != QStringLiteral("Piano keyboard"));
        Form2 about(h.window->edition(), {});
        QVERIFY(about.Label3->text() != QStringLiteral("All about General MIDI, its sounds and its drum map:"));
        QVERIFY(translatedText(ZEMBRAK_TEXT("Player", "Select File")) != "Select File");
        // Qt's own texts (the message boxes' buttons) where the system has them.
        if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") + language
                          + QStringLiteral(".qm")))
            QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QStringLiteral("Cancel"));
        removeTranslations();
        QCOMPARE(translatedText(ZEMBRAK_TEXT("Player", "Select File")), std::string("Select File"));
    }

    void mainWindowTextsFit_data() { languages(); }
    void mainWindowTextsFit()
    {
        QFETCH(QString, language);
        QStringList english;
        {
            removeTranslations();
            WindowHarness h;
            h.load();
            english = shownTexts(*h.window);
        }
        QVERIFY(installTranslations(language));
        WindowHarness h;
        h.load();
        QStringList problems = clipped(*h.window, english);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        removeTranslations();
    }

    void instrumentNamesFit_data() { languages(); }
    // The label grows with the name, up to the picture beside it; the list's
    // name column is as wide as the window allows.
    void instrumentNamesFit()
    {
        QFETCH(QString, language);
        QVERIFY(installTranslations(language));
        WindowHarness h;
        h.load();
        QTest::mouseClick(h.window->lblInstrument, Qt::LeftButton);
        Form1* instruments = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = dynamic_cast<Form1*>(w))
                instruments = form;
        QVERIFY(instruments);
        QListWidget* list = instruments->List1;
        const int limit = inWindow(*h.window, h.window->ImageShowPlayer).left();
        QStringList problems;
        for (int row = 0; row < list->count(); ++row) {
            QStyleOptionViewItem option;
            option.font = list->font();
            option.widget = list;
            const int needed = list->itemDelegate()->sizeHint(option, list->model()->index(row, 0)).width();
            if (needed > list->viewport()->width())
                problems << QStringLiteral("list \"%1\": needs %2 px, has %3")
                                .arg(list->item(row)->text())
                                .arg(needed)
                                .arg(list->viewport()->width());
            instruments->onPick(row);
            const QRect label = inWindow(*h.window, h.window->lblInstrument);
            if (label.right() >= limit)
                problems << QStringLiteral("label \"%1\": ends at %2 px, the picture beside it begins at %3")
                                .arg(h.window->lblInstrument->text())
                                .arg(label.right())
                                .arg(limit);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        removeTranslations();
    }

    void aboutWindowGrows_data() { languages(); }
    void aboutWindowGrows()
    {
        QFETCH(QString, language);
        QVERIFY(installTranslations(language));
        WindowHarness h;
        Form2 about(h.window->edition(), {});
        about.Form_Load();
        QStringList problems = clipped(about, {});
        for (QLabel* label : about.findChildren<QLabel*>())
            if (!about.rect().contains(inWindow(about, label)))
                problems << QStringLiteral("%1 lies outside the window").arg(label->objectName());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        removeTranslations();
    }

    // In English the about window keeps the design's size.
    void aboutWindowKeepsItsSizeInEnglish()
    {
        removeTranslations();
        WindowHarness h;
        Form2 about(h.window->edition(), {});
        QCOMPARE(about.size(), QSize(px(h.window->edition().form2ClientWidth), px(h.window->edition().form2ClientHeight)));
        QVERIFY(clipped(about, {}).isEmpty());
    }

private:
    static void languages()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : kLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }
};

QTEST_MAIN(FitTest)
#include "fit_test.moc"
