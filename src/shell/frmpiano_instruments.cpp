// Instrument catalogue and instrument window of the main window.
#include "shell/frmpiano.h"

namespace zembrak {

void FrmPiano::LoadInstrumentCatalogue() {}
void FrmPiano::lblInstrument_Click() {}

} // namespace zembrak
