// Output device menu of the main window.
#include "shell/frmpiano.h"

namespace zembrak {

void FrmPiano::FillDeviceMenu() {}
void FrmPiano::lblDevice_Click() {}
void FrmPiano::mnuDevice_Click(int) {}

} // namespace zembrak
