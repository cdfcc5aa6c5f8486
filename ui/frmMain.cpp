// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmMain.h"

#include "AccessibleEvents.h"
#include "AnnouncingWindowAccessible.h"
#include "ChoiceMenuAccessible.h"
#include "GameTexts.h"
#include "LabelCaption.h"
#include "pic.h"
#include "PictureBox.h"
#include "RecordSaver.h"
#include "RecordTexts.h"
#include "frmStatistics.h"
#include "ScoreTableAccessible.h"
#include "WindowDestroyWatch.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <string>

namespace tessarin {
namespace {

// The classic button face, the field's ground.
constexpr Color FieldBackColor = 0xF0F0F0;

// A caption wider than its label's place, as with a large desktop font, gives way there rather
// than run into the next label, its value last.
void SetCaption(QLabel* label, const QString& caption)
{
    ShowCaption(*label, caption, ValueStart(caption));
}

// A label's place runs from its position to `end`, where the next one begins.
QLabel* AutoSizedLabel(const QString& caption, int x, int y, int end, QWidget* parent)
{
    constexpr int Gap = 8;
    auto* label = new QLabel(parent);
    label->move(x, y);
    label->setMaximumWidth(end - Gap - x);
    SetCaption(label, caption);
    return label;
}

enum class FieldAction { None, Previous, Next, First, Last, Click, RightPress, Pass, Score, Tails, Hands, Moves, Game };

// Letters a screen reader leaves to the program: Orca takes letters only in its browse modes.
FieldAction LetterAction(int key)
{
    switch (key) {
    case Qt::Key_P: return FieldAction::Pass;
    case Qt::Key_S: return FieldAction::Score;
    case Qt::Key_T: return FieldAction::Tails;
    case Qt::Key_C: return FieldAction::Hands;
    case Qt::Key_M: return FieldAction::Moves;
    case Qt::Key_G: return FieldAction::Game;
    default: return FieldAction::None;
    }
}

FieldAction ActionOf(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_F10)
        return modifiers == Qt::ShiftModifier ? FieldAction::RightPress : FieldAction::None;
    const FieldAction letter = LetterAction(key.key());
    if (letter != FieldAction::None)
        return (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier ? letter : FieldAction::None;
    if (modifiers != Qt::NoModifier)
        return FieldAction::None;
    switch (key.key()) {
    case Qt::Key_Left: return FieldAction::Previous;
    case Qt::Key_Right: return FieldAction::Next;
    case Qt::Key_Home: return FieldAction::First;
    case Qt::Key_End: return FieldAction::Last;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: return FieldAction::Click;
    case Qt::Key_Menu: return FieldAction::RightPress;
    default: return FieldAction::None;
    }
}

// The moves since the player's last one; asked again with no other key of the table between, the whole
// game so far.
std::optional<GameAnnouncer::Asked> AskedBy(FieldAction action, bool movesAsked)
{
    using Asked = GameAnnouncer::Asked;
    switch (action) {
    case FieldAction::Tails: return Asked::Tails;
    case FieldAction::Hands: return Asked::Hands;
    case FieldAction::Moves: return movesAsked ? Asked::WholeGame : Asked::Recent;
    case FieldAction::Game: return Asked::Game;
    default: return std::nullopt;
    }
}

}  // namespace

frmMain::frmMain(Module1& module, const Clock& clock, Random& random)
    : PicField(new PictureBox(FieldBackColor)),
      scoreWindow_(module, GameTexts::ScoreTable()),
      prompter_(this),
      model_(module, random),
      table_(*this, *PicField, model_, prompter_),
      computers_(model_, levelSetting_.Load())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(GameTexts::Title());

    auto* client = new QWidget(this);
    setCentralWidget(client);
    PicField->setParent(client);
    PicField->setGeometry(8, 8, 873, 505);
    // Tab and a click both give the field the keyboard, so that a key after a click on a card
    // goes to the cards, not to "Pass".
    PicField->setFocusPolicy(Qt::StrongFocus);
    PicField->installEventFilter(this);
    QAccessible::installFactory(&FieldAccessible::Factory);
    QAccessible::installFactory(&ScoreTableAccessible::Factory);
    QAccessible::installFactory(&AnnouncingWindowAccessible::Factory);
    // The level and pace submenus, built below, read as groups of radio buttons.
    QAccessible::installFactory(&ChoiceMenuAccessible::Factory);
    constexpr int PassX = 528;
    rTail = AutoSizedLabel(GameTexts::RightTailAtStart(), 336, 520, PassX, client);
    lTail = AutoSizedLabel(GameTexts::LeftTailAtStart(), 192, 520, rTail->x(), client);
    lStatus = AutoSizedLabel(GameTexts::StatusAtStart(), 8, 520, lTail->x(), client);
    cmdPass = new QPushButton(GameTexts::Pass(), client);
    cmdPass->setGeometry(PassX, 520, 81, 25);
    setTabOrder(PicField, cmdPass);

    QMenu* mnGame = menuBar()->addMenu(GameTexts::GameMenu());
    mnNew = mnGame->addAction(GameTexts::NewCommand());
    mnNew->setShortcut(Qt::Key_F2);
    mnGame->addSeparator();
    AddOptions(*mnGame);
    mnGame->addSeparator();
    mnStatistics = mnGame->addAction(RecordTexts::StatisticsCommand());
    mnExit = mnGame->addAction(GameTexts::ExitCommand());
    QMenu* mnComputers = new QMenu(GameTexts::ComputerPlayersMenu(), mnGame);
    mnGame->insertMenu(mnExit, mnComputers);
    // Exclusive checkable items: a screen reader hears them as radio items with their state.
    auto* levels = new QActionGroup(mnComputers);
    for (const ComputerLevel level : ComputerLevels) {
        QAction* item = mnComputers->addAction(GameTexts::LevelCommand(level));
        item->setCheckable(true);
        item->setChecked(level == computers_.Chosen());
        levels->addAction(item);
        mnLevels.at(static_cast<std::size_t>(level)) = item;
        connect(item, &QAction::triggered, this, [this, level] {
            computers_.Choose(level);
            levelSetting_.Save(level);
        });
    }
    mnScore = menuBar()->addAction(GameTexts::ScoreCommand());

    Timer1 = new QTimer(this);
    Timer1->setInterval(Options::MoveInterval(options_.ComputersPace()));
    // A coarse timer may tick up to 5% early or late; the computers move once a second.
    Timer1->setTimerType(Qt::PreciseTimer);

    connect(mnNew, &QAction::triggered, this, [this] {
        table_.mnNew_Click();
        PicField->setFocus(Qt::OtherFocusReason);
    });
    connect(mnExit, &QAction::triggered, this, &QWidget::close);
    connect(mnScore, &QAction::triggered, this, &frmMain::mnScore_Click);
    connect(mnStatistics, &QAction::triggered, this, &frmMain::mnStatistics_Click);
    connect(cmdPass, &QPushButton::clicked, this, [this] { table_.cmdPass_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { table_.Timer1_Timer(); });

    // A large desktop font needs a taller strip under the field than the classic 25 pixels.
    const int strip = std::max({25, lStatus->height(), lTail->height(), rTail->height()});
    if (strip > cmdPass->height())
        cmdPass->resize(std::max(cmdPass->width(), cmdPass->sizeHint().width()), strip);
    resize(886, 520 + strip + menuBar()->sizeHint().height());
    move(screen()->availableGeometry().center() - rect().center());

    QAccessible::installActivationObserver(this);
    accessibilityActiveChanged(AccessibleEvents::Channel().active());
    ShowNoticeIfDue(clock);
    table_.Startup();
    record_ = std::make_unique<RecordSaver>(RecordSaver::DataFolder(), model_, table_.Gate(), prompter_);
    record_->SetChangeListener([this] {
        if (statistics_ != nullptr)
            statistics_->Refresh();
    });
    computers_.OnSeated([this](ComputerLevel level) { record_->SetLevel(std::string(NameOf(level))); });
    PicField->setFocus(Qt::OtherFocusReason);
}

void frmMain::AddOptions(QMenu& mnGame)
{
    QMenu* mnPace = mnGame.addMenu(RecordTexts::PaceMenu());
    auto* paces = new QActionGroup(this);
    const auto addPace = [&](const QString& caption, Options::Pace pace) {
        QAction* action = mnPace->addAction(caption);
        action->setCheckable(true);
        action->setChecked(options_.ComputersPace() == pace);
        paces->addAction(action);
        connect(action, &QAction::triggered, this, [this, pace] { SetPace(pace); });
        return action;
    };
    mnSlow = addPace(RecordTexts::Slow(), Options::Pace::Slow);
    mnNormal = addPace(RecordTexts::Normal(), Options::Pace::Normal);
    mnFast = addPace(RecordTexts::Fast(), Options::Pace::Fast);

    mnShowPlayable = mnGame.addAction(RecordTexts::ShowPlayableCards());
    mnShowPlayable->setCheckable(true);
    mnShowPlayable->setChecked(options_.ShowPlayableCards());
    connect(mnShowPlayable, &QAction::toggled, this, [this](bool show) {
        options_.SetShowPlayableCards(show);
        PicField->SetPlayableMarks(PlayableOutlines());
    });
}

void frmMain::SetPace(Options::Pace pace)
{
    options_.SetComputersPace(pace);
    Timer1->setInterval(Options::MoveInterval(pace));
}

QList<QRect> frmMain::PlayableOutlines() const
{
    QList<QRect> outlines;
    const GameState& state = table_.State();
    if (!options_.ShowPlayableCards() || !table_.Dealt() || !state.GameOn || state.Turn != Player::Human)
        return outlines;
    for (int slot = 1; slot <= HandSize; ++slot) {
        const HandSlot& card = state.Hand(Player::Human, slot);
        if (!card.InHand || model_.FitOf(card) == Fit::NoTail)
            continue;
        if (const std::optional<CardOnField> shown = table_.OnField(card))
            outlines << PictureBox::OutlinePixels(shown->X1, shown->Y1, shown->X2, shown->Y2);
    }
    return outlines;
}

frmMain::~frmMain()
{
    QAccessible::removeActivationObserver(this);
}

void frmMain::accessibilityActiveChanged(bool active)
{
    if (active && announcer_ == nullptr) {
        announcer_ = std::make_unique<GameAnnouncer>(model_, this);
        // The bridge tells its observers before it can send anything: the deal goes from the loop.
        QMetaObject::invokeMethod(this, [this] { announcer_->TellDealtGame(); }, Qt::QueuedConnection);
    }
}

void frmMain::ShowTurn(Player player)
{
    SetCaption(lStatus, GameTexts::Status(player));
}

void frmMain::ShowTails(std::uint8_t left, std::uint8_t right)
{
    SetCaption(lTail, GameTexts::LeftTail(left));
    SetCaption(rTail, GameTexts::RightTail(right));
}

void frmMain::SetPassEnabled(bool enabled)
{
    cmdPass->setEnabled(enabled);
}

void frmMain::SetTimerEnabled(bool enabled)
{
    // Enabling a running timer keeps its rhythm.
    if (!enabled)
        Timer1->stop();
    else if (!Timer1->isActive())
        Timer1->start();
}

void frmMain::ShowScore()
{
    // A game ended under a box of a window another program destroyed: the window is closing.
    if (WindowDestroyWatch::Lost(*this))
        return;
    scoreWindow_.Show();
}

void frmMain::Tell(const Message& message)
{
    prompter_.MsgBox(GameTexts::MessageText(message).toStdString());
}

std::string frmMain::AskTail()
{
    return prompter_.InputBox(GameTexts::TailQuestion().toStdString(), GameTexts::TailQuestionTitle().toStdString(),
                              "1");
}

void frmMain::TableChanged()
{
    PicField->SetFocusRing(FocusedCardOutline());
    PicField->SetPlayableMarks(PlayableOutlines());
    FieldAccessible::Announce(PicField);
}

const QWidget* frmMain::AccessibleField() const
{
    return PicField;
}

const TableView& frmMain::AccessibleTable() const
{
    return table_;
}

QRect frmMain::FocusedCardOutline() const
{
    const int slot = table_.FocusedSlot();
    if (slot == 0)
        return {};
    const std::optional<CardOnField> card = table_.OnField(table_.State().Hand(Player::Human, slot));
    return card ? PictureBox::OutlinePixels(card->X1, card->Y1, card->X2, card->Y2) : QRect();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == PicField && event->type() == QEvent::KeyPress)
        return FieldKeyPress(*static_cast<QKeyEvent*>(event));
    // After the field's own focus event, which the toolkit sends once the focus has moved.
    if (watched == PicField && event->type() == QEvent::FocusIn && AccessibleEvents::Channel().active())
        QMetaObject::invokeMethod(this, [this] { FieldAccessible::AnnounceFocus(PicField); }, Qt::QueuedConnection);
    return QMainWindow::eventFilter(watched, event);
}

// The keys reach the game where a click on the focused card or on "Pass" would.
bool frmMain::FieldKeyPress(const QKeyEvent& key)
{
    const FieldAction action = ActionOf(key);
    if (action == FieldAction::None)
        return false;
    // Spoken only: nothing on the field changes, the focus stays.
    const std::optional<GameAnnouncer::Asked> asked = AskedBy(action, movesAsked_);
    movesAsked_ = action == FieldAction::Moves;
    if (asked) {
        if (announcer_ != nullptr)
            announcer_->StatusAsked(*asked);
        return true;
    }
    // As the "Score" command, with the keyboard in the window for reading it cell by cell.
    if (action == FieldAction::Score) {
        table_.Gate().Admit([this] { scoreWindow_.TakeKeyboard(); });
        return true;
    }
    PicField->ShowFocusRing();
    switch (action) {
    case FieldAction::Previous: table_.MoveFocus(FocusMove::Previous); break;
    case FieldAction::Next: table_.MoveFocus(FocusMove::Next); break;
    case FieldAction::First: table_.MoveFocus(FocusMove::First); break;
    case FieldAction::Last: table_.MoveFocus(FocusMove::Last); break;
    case FieldAction::Click: table_.ClickFocusedCard(); break;
    case FieldAction::RightPress: table_.RightPressFocusedCard(); break;
    // Does nothing while "Pass" is disabled.
    case FieldAction::Pass: cmdPass->click(); break;
    default: break;
    }
    return true;
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (table_.Gate().BoxOpen()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void frmMain::mnScore_Click()
{
    table_.Gate().Admit([this] {
        ShowScore();
        if (announcer_ != nullptr)
            announcer_->ScoreAsked();
    });
}

void frmMain::mnStatistics_Click()
{
    table_.Gate().Admit([this] {
        if (statistics_ == nullptr)
            statistics_ = new frmStatistics(*record_, table_.Gate(), this);
        statistics_->ShowStatistics();
    });
}

}  // namespace tessarin
