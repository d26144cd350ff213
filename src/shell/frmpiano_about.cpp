// Opening the about window from the main window.
#include "shell/frmpiano.h"

namespace zembrak {

void FrmPiano::LabelCC_Click() {}
void FrmPiano::LabelHelp_Click() {}

} // namespace zembrak
