// The instrument window: the catalogue list drawn in two columns, a selection
// that cannot be lost, its place and its size.
#include "shell/form1.h"

#include "shell/pictures.h"
#include "shell/taskbar.h"
#include "shell/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace zembrak {

namespace {

constexpr std::uint32_t listTextColour = 0xE0E0E0;
constexpr double listFontPoints = 9.0;

// Catalogue lines are "number TAB name". A TAB has no glyph of its own in
// most fonts, so the item is drawn as two columns (the number right-aligned,
// then the name) while the item's text stays the catalogue line.
class TabColumnsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();  // the style draws background, highlight and focus only
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        const auto [number, name] = columns(text);
        const QFontMetrics metrics(opt.font);
        const QRect area = opt.rect.adjusted(margin(metrics), 0, -margin(metrics), 0);
        const int numberWidth = numberColumnWidth(metrics);
        const QRect numberRect(area.left(), area.top(), numberWidth, area.height());
        const QRect nameRect = area.adjusted(numberWidth + gap(metrics), 0, 0, 0);

        const bool selected = opt.state & QStyle::State_Selected;
        const QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(numberRect, Qt::AlignRight | Qt::AlignVCenter, number);
        painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(name, Qt::ElideRight, nameRect.width()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QFontMetrics metrics(opt.font);
        const auto [number, name] = columns(opt.text);
        const int width = 2 * margin(metrics) + numberColumnWidth(metrics) + gap(metrics)
            + metrics.horizontalAdvance(name);
        return {width, QStyledItemDelegate::sizeHint(option, index).height()};
    }

private:
    static std::pair<QString, QString> columns(const QString& text)
    {
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        if (tab < 0)
            return {QString(), text};
        return {text.left(tab), text.mid(tab + 1)};
    }
    static int margin(const QFontMetrics& metrics) { return metrics.averageCharWidth() / 2 + 1; }
    static int gap(const QFontMetrics& metrics) { return metrics.averageCharWidth(); }
    // Wide enough for the longest number of the catalogue, "128".
    static int numberColumnWidth(const QFontMetrics& metrics)
    {
        return metrics.horizontalAdvance(QStringLiteral("000"));
    }
};

// The chosen instrument must not be lost to a Ctrl+click (which deselects
// in Qt's single selection, but not in the list the window is modelled on):
// a deselection selects the item instead.
class InstrumentList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override
    {
        auto flags = QListWidget::selectionCommand(index, event);
        if (flags & QItemSelectionModel::Deselect)
            flags = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
        return flags;
    }
};

} // namespace

Form1::Form1(const Edition& edition, const QIcon& icon)
    // An ordinary window without an owner, not a tool window: window
    // managers keep tool windows above the main window, over its keys.
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr(" Instruments"));
    setWindowIcon(icon);
    setAutoFillBackground(true);

    List1 = new InstrumentList(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(tr("Instruments"));
    QFont font(glyphs::textFamily);
    font.setPointSizeF(listFontPoints);
    List1->setFont(font);
    QPalette pal = List1->palette();
    pal.setColor(QPalette::Text, bgr(listTextColour));
    pal.setColor(QPalette::WindowText, bgr(listTextColour));
    List1->setPalette(pal);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setSortingEnabled(false);
    List1->setUniformItemSizes(true);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setItemDelegate(new TabColumnsDelegate(List1));
    List1->viewport()->installEventFilter(this);
    QObject::connect(List1, &QListWidget::itemSelectionChanged, this, [this] { selectionChanged(); });

    Form_Load(edition);
}

// The window's design place, then the outer height it gets on loading. The
// client area's top-left corner is placed, not the frame's.
void Form1::Form_Load(const Edition& edition)
{
    const int clientHeight = px(outerHeightTwips) - px(frameAllowanceTwips);
    const QRect client(px(edition.form1Left), px(edition.form1Top), px(edition.form1ClientWidth), clientHeight);
    setFixedSize(client.size());
    setGeometry(client);
}

void Form1::showEvent(QShowEvent* event)
{
    keepOutOfTaskBar(*this);
    QWidget::showEvent(event);
}

void Form1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void Form1::Form_Resize()
{
    List1->setGeometry(0, 0, width(), height());
}

void Form1::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}

int Form1::selectedIndex() const
{
    const auto rows = List1->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void Form1::setFormColour(const QColor& colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
}

void Form1::setListColour(const QColor& colour)
{
    QPalette pal = List1->palette();
    pal.setColor(QPalette::Base, colour);
    pal.setColor(QPalette::Window, colour);
    List1->setPalette(pal);
}

void Form1::open()
{
    // A press whose release went elsewhere must not hold back the next pick.
    m_mouseHeld = false;
    if (isVisible())
        raise();
    else
        show();
    activateWindow();
    List1->setFocus(Qt::ActiveWindowFocusReason);
}

void Form1::selectionChanged()
{
    if (m_mouseHeld) {
        m_changedWhileHeld = true;
        return;
    }
    const int index = selectedIndex();
    if (index >= 0 && onPick)
        onPick(index);
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != List1->viewport())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        m_mouseHeld = true;
        m_changedWhileHeld = false;
    } else if (event->type() == QEvent::MouseButtonRelease && m_mouseHeld) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() != Qt::NoButton)
            return false;  // another button is still down
        m_mouseHeld = false;
        const QListWidgetItem* item = List1->itemAt(mouse->position().toPoint());
        const int index = selectedIndex();
        const bool onChosenItem = item && List1->row(item) == index;
        if (index >= 0 && (onChosenItem || m_changedWhileHeld) && onPick)
            onPick(index);
    }
    return false;
}

} // namespace zembrak
