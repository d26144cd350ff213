// Opening the about window from the main window.
#include "shell/frmpiano.h"

#include "shell/form2.h"

namespace zembrak {

void FrmPiano::LabelCC_Click()
{
    // Loaded afresh for every opening; modal, so this returns when it closes.
    Form2 about(m_edition, [this] { ImageDrum_Click(57); });
    about.Form_Load();
    about.exec();
}

void FrmPiano::LabelHelp_Click()
{
    LabelCC_Click();
}

} // namespace zembrak
