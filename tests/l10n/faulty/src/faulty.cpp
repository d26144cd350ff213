// Sources with the faults the translation checks must find.
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

// Only the last call's result is used; the other calls matter only as source texts under the
// context "Faulty".
void texts(QLabel* label, QPushButton* button)
{
    QCoreApplication::translate("Faulty", "Fine %1");
    QCoreApplication::translate("Faulty", "Unfinished");
    QCoreApplication::translate("Faulty", "Save %1 as %2");
    QCoreApplication::translate("Faulty", "&Quit");
    // nullptr gives the text no disambiguation, and 2 is the count that fills %n.
    QCoreApplication::translate("Faulty", "%n days", nullptr, 2);
    QCoreApplication::translate("Faulty", "Gone");
    label->setText("Left out of translation");
    button->setText(QStringLiteral("Stop"));
    button->setObjectName(QStringLiteral("Not for people"));
    // The compiler joins the two literals into one source text, "A long text on two lines".
    label->setText(QCoreApplication::translate("Faulty", "A long text "
                                                         "on two lines"));
}
