// One job per panel and a window that outlives its jobs: the slot's take, refusal, stop, quiet
// stop and pause, and the guard that puts a window's close off until its jobs have returned.
#include "common/LongJob.h"
#include "common/ui/JobSlot.h"
#include "common/ui/JobWindowGuard.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace orb {
namespace {

const LongJob kWalk("La marche d'essai");
const LongJob kOther("L'autre travail d'essai");

TEST(JobSlot, ASecondTakeIsRefusedWithTheRunningJobsNameAndTheFirstKeepsItsStop) {
    test::ScriptedDialogs dialogs;
    int stops = 0;
    JobSlot slot(nullptr, [&stops] { ++stops; });
    std::optional<JobSlot::Hold> first = slot.take(kWalk, dialogs);
    ASSERT_TRUE(first);
    slot.requestStop();
    EXPECT_TRUE(first->stopAsked());
    EXPECT_FALSE(first->quiet());

    EXPECT_FALSE(slot.take(kOther, dialogs));
    EXPECT_TRUE(slot.busy(dialogs));
    EXPECT_EQ(dialogs.messages, QStringList(2, QString::fromUtf8("Orbelins: La marche d'essai est déjà en cours.")));
    EXPECT_EQ(slot.job(), &kWalk);
    EXPECT_TRUE(first->stopAsked()); // the refused start changed nothing of the running job
    EXPECT_EQ(stops, 1);

    first.reset();
    EXPECT_FALSE(slot.held());
    EXPECT_FALSE(slot.busy(dialogs));
    slot.requestStop(); // nothing runs: nothing to stop
    EXPECT_EQ(stops, 1);
    // Only the next take clears the stop.
    EXPECT_TRUE(slot.stopAsked());
    const std::optional<JobSlot::Hold> second = slot.take(kOther, dialogs);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->stopAsked());
    EXPECT_EQ(dialogs.messages.size(), 2);
}

TEST(JobSlot, AQuietStopSaysNothingOfALaterStart) {
    test::ScriptedDialogs dialogs;
    JobSlot slot(nullptr);
    const std::optional<JobSlot::Hold> hold = slot.take(kWalk, dialogs);
    slot.stopQuietly();
    EXPECT_TRUE(hold->stopAsked());
    EXPECT_TRUE(hold->quiet());
    EXPECT_FALSE(slot.take(kOther, dialogs)); // the program closes: refused without a word
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A pause clicked while the panel serves no job holds no job: the next take, and the take of a
// second panel for a job held elsewhere, put the pause button back to "Pause". A stop with no job
// leaves the button as the user left it, and a refused start leaves the running job's pause.
TEST(JobSlot, APauseClickedWhileNoJobRanHoldsNoJob) {
    test::ScriptedDialogs dialogs;
    QPushButton pause(QStringLiteral("Reprendre")); // clicked once while the panel was idle
    JobSlot slot(nullptr);
    slot.setPauseButton(&pause);
    EXPECT_TRUE(slot.paused());
    slot.requestStop();
    EXPECT_EQ(pause.text(), "Reprendre");

    std::optional<JobSlot::Hold> hold = slot.take(kWalk, dialogs);
    ASSERT_TRUE(hold);
    EXPECT_EQ(pause.text(), "Pause");
    EXPECT_FALSE(slot.paused());
    pause.setText(QStringLiteral("Reprendre")); // paused while it runs
    EXPECT_FALSE(slot.take(kOther, dialogs));
    EXPECT_TRUE(slot.paused());
    hold.reset();

    QPushButton picturesPause(QStringLiteral("Reprendre"));
    JobSlot pictures(nullptr);
    pictures.setPauseButton(&picturesPause);
    hold = slot.take(kWalk, dialogs);
    ASSERT_TRUE(hold);
    const std::optional<JobSlot::Hold> second = hold->alsoTake(pictures, dialogs);
    ASSERT_TRUE(second);
    EXPECT_FALSE(pictures.paused());
    EXPECT_EQ(picturesPause.text(), "Pause");
}

TEST(LongJob, EveryJobIsListedByItsName) {
    const std::vector<const LongJob*> jobs = longJobs();
    EXPECT_NE(std::find(jobs.begin(), jobs.end(), &kWalk), jobs.end());
    EXPECT_NE(std::find(jobs.begin(), jobs.end(), &kOther), jobs.end());
    EXPECT_EQ(kWalk.busyMessage(), "La marche d'essai est déjà en cours.");
}

// A window with the panel of one job.
struct HostWindow {
    HostWindow() : window(new QWidget), slot(new JobSlot(window, [this] { ++stops; })) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        new JobWindowGuard(window);
        window->show();
    }
    ~HostWindow() { delete window.data(); }
    QPointer<QWidget> window;
    JobSlot* slot;
    int stops = 0;
    test::ScriptedDialogs dialogs;
};

void deferredDeletes() {
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(JobWindowGuard, AWindowClosedDuringItsJobGoesOnceTheJobReturned) {
    HostWindow host;
    std::optional<JobSlot::Hold> hold = host.slot->take(kWalk, host.dialogs);
    EXPECT_FALSE(host.window->close()); // put off
    EXPECT_TRUE(host.window->isHidden());
    EXPECT_TRUE(hold->quiet());
    EXPECT_EQ(host.stops, 1);
    EXPECT_FALSE(host.window->close()); // asked again: still put off, stopped once more
    deferredDeletes();
    ASSERT_FALSE(host.window.isNull()); // the job has not returned
    hold.reset();
    deferredDeletes();
    EXPECT_TRUE(host.window.isNull());
}

TEST(JobWindowGuard, AWindowWithoutAJobOrWithATransferClosesAtOnce) {
    {
        HostWindow host;
        EXPECT_TRUE(host.window->close());
        deferredDeletes();
        EXPECT_TRUE(host.window.isNull());
    }
    HostWindow host;
    auto* transfers = new JobSlot(host.window, {}, JobSlot::Runs::InBackground);
    const std::optional<JobSlot::Hold> transfer = transfers->take(kOther, host.dialogs);
    EXPECT_TRUE(host.window->close());
    EXPECT_TRUE(transfer->quiet()); // stopped, never waited for
}

} // namespace
} // namespace orb
