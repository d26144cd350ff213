// Recorder of the main window.
#include "shell/frmpiano.h"

namespace zembrak {

void FrmPiano::ImageRec_Click() {}
void FrmPiano::Timer1_Timer() {}
void FrmPiano::recordPress(int) {}
void FrmPiano::recordRelease(int) {}
void FrmPiano::recordDrum(int) {}
void FrmPiano::stopRecording() {}
void FrmPiano::closeDataFile() {}

} // namespace zembrak
