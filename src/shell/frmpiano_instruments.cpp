// Instrument catalogue and instrument window of the main window.
#include "shell/frmpiano.h"

#include "instruments/instrumentcaption.h"
#include "instruments/instrumentcatalogue.h"
#include "shell/cataloguenames.h"
#include "shell/eventlabel.h"
#include "shell/twips.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>

namespace zembrak {

Form1& FrmPiano::form1()
{
    if (!m_form1) {
        // No owner: the window stands on its own beside the main window.
        m_form1 = std::make_unique<Form1>(m_edition, windowIcon());
        m_form1->onPick = [this](int index) { List1_Click(index); };
    }
    return *m_form1;
}

// Fills the instrument list and the drum names from the catalogue, through a
// temporary copy in the folder that LabelTempDir carries. Without the list the
// program cannot be used, so a failure ends it: the reason is shown first,
// then the close handler ends the program as a user's close would.
void FrmPiano::LoadInstrumentCatalogue()
{
    const CatalogueReading reading = readInstrumentCatalogue(LabelTempDir->text().toStdString());
    if (!reading.ok()) {
        // Set first: the window may be closed while the box is up.
        m_exitStatus = 1;
        MessageRequest request;
        request.text = tr("Zembrak cannot start").toStdString();
        request.informative = reading.error;
        request.icon = MessageIcon::Critical;
        m_services.messages.show(request);
        // The window may have been closed while the box was up; the close
        // handler then has run already and is not run twice.
        Form_Unload();
        return;
    }

    QListWidget* list = form1().List1;
    for (const std::string& line : reading.catalogue.instruments) {
        const QString text = shownInstrumentLine(line);
        list->addItem(text);
        // Read as "1 Grand Piano": a screen reader may spell out the TAB.
        list->item(list->count() - 1)
            ->setData(Qt::AccessibleTextRole, QString(text).replace(QLatin1Char('\t'), QLatin1Char(' ')));
    }

    const auto& drums = reading.catalogue.drums;
    for (std::size_t j = 0; j < drums.size(); ++j) {
        const QString caption = shownDrumLine(drums[j]);
        if (j == 0)
            mnuDrum[0]->setText(caption);
        else
            mnuDrum.push_back(mnuMain[1]->addAction(caption));
    }
}

// Opens the instrument window on the grey of the background, sampled once for
// the window and once for its list.
void FrmPiano::lblInstrument_Click()
{
    Form1& window = form1();
    window.setFormColour(bgr(backgroundColourAt(100, 500)));
    window.setListColour(bgr(backgroundColourAt(100, 500)));
    window.open();
}

// The user chose an instrument: program change on channel 0, the choice in
// the label's caption, and the window goes away.
void FrmPiano::List1_Click(int index)
{
    Form1& window = form1();
    m_port.SetInstrument(0, static_cast<std::int16_t>(index));
    const std::string item = window.List1->item(index)->text().toStdString();
    lblInstrument->setTextFormat(Qt::PlainText);
    lblInstrument->setText(QString::fromStdString(instrumentCaption(item)));
    sizeToCaption(lblInstrument);
    window.hide();
}

} // namespace zembrak
