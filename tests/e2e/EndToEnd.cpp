// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EndToEnd.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

namespace tessarin::testing {

namespace {

QRectF SlotOf(int player, int slot)
{
    // Player and slot count from 1; at() throws on an index outside HandPlaces.
    return RectOf(HandPlaces.at(static_cast<std::size_t>(player - 1)).at(static_cast<std::size_t>(slot - 1)));
}

}  // namespace

QRectF HumanSlot(int slot)
{
    // Player 1 is the human; the computers are players 2 to 4.
    return SlotOf(1, slot);
}

QRectF Computer1Slot(int slot)
{
    return SlotOf(2, slot);
}

QRectF Computer2Slot(int slot)
{
    return SlotOf(3, slot);
}

QRectF Computer3Slot(int slot)
{
    return SlotOf(4, slot);
}

QRectF CentrePlace()
{
    return RectOf(FirstChainPlace);
}

void EndToEnd::Launch(QSize screen, const QStringList& environment, int scale)
{
    // Set first: window sizes and field positions are multiplied by it.
    scale_ = scale;
    desktop = std::make_unique<Desktop>(screen);
    // An ASSERT here leaves only Launch, so callers must check HasFatalFailure before going on.
    ASSERT_TRUE(desktop->Ready()) << "no X server could be started: " << desktop->Log().toStdString();
    game = std::make_unique<GameProcess>(*desktop, environment);
    ASSERT_TRUE(game->Running()) << "the program did not start";
}

void EndToEnd::Start(QSize screen, const QStringList& environment, int scale)
{
    Launch(screen, environment, scale);
    if (!HasFatalFailure())
        AwaitMainWindow();
}

void EndToEnd::AwaitMainWindow()
{
    // The main window is 886 wide; under it the client area of 545, below the menu bar.
    const bool shown = WaitFor(
        [this] {
            for (const TopWindow& window : desktop->Windows()) {
                // The main window is told from other windows of the same name by its width, 886 x
                // scale, 1772 at scale 2; of several matches the last listed, the topmost, wins.
                if (window.name == "Tessarin" && window.geometry.width() == 886 * scale_)
                    mainWindow = window;
            }
            // The deal has shown once the human's seventh slot has a face.
            return mainWindow.id != 0 && Shot().Face(HumanSlot(7)).has_value();
        });
    ASSERT_TRUE(shown) << "no main window with a deal came up";
}

// Keeps the screenshot taken last before the first failed assertion; it refers to the fixture's
// lastShot_, so it must not outlive the fixture.
class EndToEnd::FailureShot final : public ::testing::EmptyTestEventListener {
public:
    explicit FailureShot(const QImage& last) : last_(last) {}

    void OnTestPartResult(const ::testing::TestPartResult& result) override
    {
        // Only the first failure is kept: the shot stays null until then.
        if (result.failed() && shot.isNull())
            shot = last_;
    }

    QImage shot;

private:
    const QImage& last_;
};

void EndToEnd::SetUp()
{
    // The listener list owns the listener once appended; TearDown takes it back.
    failureShot_ = new FailureShot(lastShot_);
    ::testing::UnitTest::GetInstance()->listeners().Append(failureShot_);
}

void EndToEnd::TearDown()
{
    // Release hands ownership back, and the unique_ptr deletes the listener on leaving.
    const std::unique_ptr<FailureShot> failureShot(
        static_cast<FailureShot*>(::testing::UnitTest::GetInstance()->listeners().Release(failureShot_)));
    const QString test = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A failed test named Foo leaves e2e-Foo-first.png and e2e-Foo.png in the working directory.
    const std::pair<QImage, const char*> shots[] = {{failureShot->shot, "-first"}, {lastShot_, ""}};
    for (const auto& [shot, suffix] : shots) {
        if (!HasFailure() || shot.isNull())
            continue;
        const QString name = QDir::current().absoluteFilePath(QStringLiteral("e2e-%1%2.png").arg(test, suffix));
        shot.save(name);
        std::cout << (*suffix ? "screenshot at the first failure: " : "last screenshot: ") << name.toStdString()
                  << "\n";
    }
    if (game) {
        const QString output = game->Output();
        if (HasFailure())
            std::cout << "program output:\n" << output.toStdString() << "\n";
        // Runs for passing tests too: a sanitizer report in the program's output fails the test.
        for (const char* report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
            EXPECT_FALSE(output.contains(report)) << output.toStdString();
    }
    // The program goes before the X server it runs on.
    game.reset();
    desktop.reset();
}

// The field's inner corner is 10 pixels into the client area, which starts below the menu bar.
QPointF EndToEnd::FieldOrigin() const
{
    const QRect& window = mainWindow.geometry;
    // bottom() + 1 is the lower edge of the client area; at scale 1, a window at (100, 50) whose
    // bottom() is 649 puts the field at (110, 115).
    return QPointF(window.x() + 10 * scale_, window.bottom() + 1 - (545 - 10) * scale_);
}

FieldShot EndToEnd::Shot() const
{
    // Kept for the failure screenshots in TearDown.
    lastShot_ = desktop->Grab();
    return FieldShot(lastShot_, FieldOrigin(), scale_);
}

QPoint EndToEnd::OnScreen(QPointF field) const
{
    // Field coordinates are scaled, then offset; toPoint rounds to the nearest pixel.
    return (FieldOrigin() + field * scale_).toPoint();
}

QRectF EndToEnd::ScreenRect(const QRectF& field) const
{
    return QRectF(FieldOrigin() + field.topLeft() * scale_, field.size() * scale_);
}

bool EndToEnd::WaitFor(const std::function<bool()>& condition, int milliseconds) const
{
    QElapsedTimer clock;
    clock.start();
    while (true) {
        // The condition is tried at least once, and once more after each 50 ms sleep until the
        // time is past.
        if (condition())
            return true;
        if (clock.elapsed() > milliseconds)
            return false;
        QThread::msleep(50);
    }
}

std::vector<TopWindow> EndToEnd::Boxes() const
{
    std::vector<TopWindow> boxes;
    for (const TopWindow& window : desktop->Windows()) {
        // Any other window named Tessarin counts as one of the program's message boxes.
        if (window.name == "Tessarin" && window.id != mainWindow.id)
            boxes.push_back(window);
    }
    return boxes;
}

void EndToEnd::ExpectAppIcon(unsigned long window, const char* what) const
{
    std::vector<QImage> icons;
    // The main window gets its icon just after it first shows.
    WaitFor([&] { return !(icons = desktop->Icons(window)).empty(); });
    std::vector<int> sizes;
    for (const QImage& icon : icons)
        sizes.push_back(icon.width());
    // Exactly these five sizes, in this order.
    EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64})) << what;
    for (const QImage& icon : icons) {
        // Each picture is compared with the theme's PNG of the same size.
        const QImage theme(QStringLiteral(TESSARIN_ASSETS_DIR "/icons/hicolor/%1x%1/apps/io.github.tessarin.tessarin.png")
                               .arg(icon.width()));
        ASSERT_FALSE(theme.isNull()) << icon.width();
        EXPECT_EQ(icon.height(), icon.width()) << what;
        // Premultiplied, every fully transparent pixel is alike, whatever colour it was given.
        EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  theme.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << what << ", " << icon.width() << " px";
    }
}

std::optional<TopWindow> EndToEnd::OpenGameMenu() const
{
    // The menu bar's first title; its menu opens as a window of its own below it.
    const QRect& window = mainWindow.geometry;
    // Clicks the Game title, 27 by 9 scaled pixels in from the window's top-left.
    desktop->Click(window.topLeft() + QPoint(27, 9) * scale_);
    std::optional<TopWindow> menu;
    WaitFor([&] {
        for (const TopWindow& window : desktop->Windows()) {
            // The menu is taken to be any other window below the main window's top and under 300 x
            // 300 scaled pixels; the last such window listed wins.
            if (window.id != mainWindow.id && window.geometry.top() > mainWindow.geometry.top() &&
                window.geometry.width() < 300 * scale_ && window.geometry.height() < 300 * scale_)
                menu = window;
        }
        return menu.has_value();
    });
    return menu;
}

void EndToEnd::GameMenu(bool exit) const
{
    const std::optional<TopWindow> menu = OpenGameMenu();
    ASSERT_TRUE(menu.has_value()) << "the Game menu did not open";
    const QRect items = menu->geometry;
    // The first item is 11 scaled pixels below the menu's top, Exit 11 above its bottom, both 30
    // in from the left.
    desktop->Click(exit ? QPoint(items.left() + 30 * scale_, items.bottom() - 11 * scale_)
                        : QPoint(items.left() + 30 * scale_, items.top() + 11 * scale_));
}

void EndToEnd::ScoreMenu() const
{
    // Clicks the Score title, 76 by 9 scaled pixels in.
    desktop->Click(mainWindow.geometry.topLeft() + QPoint(76, 9) * scale_);
}

Hand EndToEnd::ReadHand(const FieldShot& shot)
{
    Hand hand;
    for (int slot = 1; slot <= 7; ++slot)
        hand.at(static_cast<std::size_t>(slot - 1)) = shot.Face(HumanSlot(slot));
    return hand;
}

bool EndToEnd::AwaitHumanTurn() const
{
    return WaitFor(
        [this] {
            // Each message box is dismissed with Return, with 200 ms for it to go, before the turn
            // is judged.
            if (!Boxes().empty()) {
                desktop->Key(QStringLiteral("Return"));
                QThread::msleep(200);
                return false;
            }
            // True only when Pass is enabled and no score is shown: the final check turns a shown
            // score into false.
            return ScoreShown() || Shot().PassEnabled();
        }) &&
           !ScoreShown();
}

void EndToEnd::Pass(bool byKey) const
{
    if (byKey)
        desktop->Key(QStringLiteral("p"));
    else
        ClickPass();
    // The turn has moved on once Pass is disabled or a message box has come up.
    EXPECT_TRUE(WaitFor([this] { return !Shot().PassEnabled() || !Boxes().empty(); }))
        << "no tick took the turn on after " << (byKey ? "P" : "\"Pass\"");
}

bool EndToEnd::AwaitPlayed(int slot) const
{
    return WaitFor(
        [&] {
            // A "Choose tail" dialog is answered with Return, taking its default.
            if (desktop->Find(QStringLiteral("Choose tail"))) {
                desktop->Key(QStringLiteral("Return"));
                return false;
            }
            // Played once the slot shows the field's ground, or when a message box has come up;
            // the wait lasts up to 5 seconds.
            return !Boxes().empty() || Shot().Ground(HumanSlot(slot));
        },
        5000);
}

}  // namespace tessarin::testing
