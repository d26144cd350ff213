// Opening the instrument window of the window under test and picking in it.
#pragma once

#include "shell/eventlabel.h"
#include "shell/form1.h"
#include "windowfixture.h"

#include <QListWidget>
#include <QtTest>

namespace zembrak::test {

// The instrument window of the window under test (one harness at a time).
inline Form1* instrumentWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<Form1*>(w))
            return form;
    return nullptr;
}

// A click on the instrument label, as the user opens the window.
inline Form1* openInstruments(WindowHarness& h)
{
    QTest::mouseClick(h.window->lblInstrument, Qt::LeftButton);
    return instrumentWindow();
}

inline void clickItem(Form1& form, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QListWidgetItem* item = form.List1->item(row);
    form.List1->scrollToItem(item);
    QTest::mouseClick(form.List1->viewport(), Qt::LeftButton, modifiers, form.List1->visualItemRect(item).center());
}

// Opens the window and clicks an instrument.
inline void pickInstrument(WindowHarness& h, int row)
{
    clickItem(*openInstruments(h), row);
}

// Bank select, bank select fine, program change, all on channel 0.
inline std::vector<std::uint32_t> instrumentMessages(int program)
{
    return {0x000000B0u, 0x000020B0u, 0x000000C0u | static_cast<std::uint32_t>(program) << 8};
}

} // namespace zembrak::test
