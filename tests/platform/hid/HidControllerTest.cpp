/*
 * Exercises device handling mostly on virtual chips, so plugging, failing and unplugging happen on
 * command. The fixture tests follow a device from Plug() through AcquireDevice() to
 * ReleaseDevice(), and watch how a change makes the event descriptor readable until HandleEvents()
 * turns it into a callback. The later tests look at a chip's own memory and failures, at the
 * merging of an old device list with a new one, and at the hidapi controller.
 */
#include "HidListing.h"
#include "HidapiController.h"
#include "HidapiDevice.h"
#include "VirtualChipController.h"

#include <gtest/gtest.h>

#include <poll.h>

namespace tavrix {
namespace {

// The zero timeout makes poll() return at once, so a test can ask about an idle descriptor without
// hanging. The revents test is needed because poll() also returns 1 for an error or hang-up.
bool Readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, 0) == 1 && (p.revents & POLLIN);
}

std::vector<std::string> Paths(const std::vector<THidDevicePtr>& devices) {
    std::vector<std::string> paths;
    for (const THidDevicePtr& d : devices)
        paths.push_back(d->Path());
    return paths;
}

// Each test gets its own controller and a count of the notices that reached the callback, starting
// at 0.
class HidController : public ::testing::Test {
protected:
    HidController() {
        HidCtl.SetOnDeviceChange([this] { ++Notices; });
    }
    TVirtualHidController HidCtl;
    int Notices = 0;
};

TEST_F(HidController, AcquireSkipsHeldDevicesAndClosesRejectedOnes) {
    auto a = HidCtl.Plug({1, 1, 8});
    auto b = HidCtl.Plug({2, 2, 8});
    auto c = HidCtl.Plug({1, 3, 8});
    // Accepts a and c but not b, which sits between them in the list, so the second acquisition
    // has to pass over both a held device and a rejected one.
    const auto vendor1 = [](THidDevice& d) {
        return d.FeatureReportByteLength() > 0 && d.VendorID() == 1;
    };

    THidDevicePtr first = HidCtl.AcquireDevice(vendor1);
    THidDevicePtr second = HidCtl.AcquireDevice(vendor1);
    EXPECT_EQ(first, a);
    EXPECT_EQ(second, c);
    EXPECT_EQ(HidCtl.AcquireDevice(vendor1), nullptr); // never the same device twice
    EXPECT_FALSE(b->IsOpen());                         // looked at, rejected, closed
    EXPECT_TRUE(a->Acquired());

    // ReleaseDevice() clears the caller's pointer, so the chip's state is read through `a`
    // afterwards. c is still held by `second`.
    HidCtl.ReleaseDevice(first);
    EXPECT_EQ(first, nullptr);
    EXPECT_FALSE(a->Acquired());
    EXPECT_FALSE(a->IsOpen());
    EXPECT_EQ(HidCtl.AcquireDevice(vendor1), a); // available again, in list order
}

TEST_F(HidController, NoticesArriveThroughTheEventFdOnly) {
    ASSERT_GE(HidCtl.EventFd(), 0);
    EXPECT_FALSE(Readable(HidCtl.EventFd()));
    auto chip = HidCtl.Plug({1, 1, 8});
    HidCtl.Unplug(chip);
    // Plugging and unplugging just make the descriptor readable; the callback waits until the
    // owner calls HandleEvents().
    EXPECT_EQ(Notices, 0);
    EXPECT_TRUE(Readable(HidCtl.EventFd()));

    HidCtl.HandleEvents(); // one notice for the burst
    EXPECT_EQ(Notices, 1);
    EXPECT_FALSE(Readable(HidCtl.EventFd()));
    // The first call used up the pending events, so this one must add no notice.
    HidCtl.HandleEvents();
    EXPECT_EQ(Notices, 1);

    HidCtl.DeviceChange(); // asked for: raised at once
    EXPECT_EQ(Notices, 2);
}

TEST_F(HidController, ReplugListsTheChipLast) {
    auto a = HidCtl.Plug({1, 1, 8});
    auto b = HidCtl.Plug({1, 1, 8});
    HidCtl.Unplug(a);
    EXPECT_EQ(Paths(HidCtl.Devices()), std::vector<std::string>{b->Path()});
    // a was listed first before it was pulled, but it comes back like a new arrival, behind b.
    HidCtl.Replug(a);
    EXPECT_EQ(Paths(HidCtl.Devices()), (std::vector<std::string>{b->Path(), a->Path()}));
}

TEST_F(HidController, HeldChipPulledOutFailsAndIsFreedOnRelease) {
    auto chip = HidCtl.Plug({1, 1, 8});
    THidDevicePtr held = HidCtl.AcquireDevice([](THidDevice&) { return true; });
    // Watches the chip without keeping it alive. Once `chip` is reset, `held` is the test's last
    // owning pointer, so after the release `watch` expires only if the controller keeps no
    // reference either.
    std::weak_ptr<TVirtualChip> watch = chip;
    HidCtl.Unplug(chip);
    chip.reset();

    const std::uint8_t report[] = {0, 0, 1, 2, 3, 4};
    EXPECT_FALSE(held->SendFeatureReport(report));
    EXPECT_EQ(held->FeatureReportByteLength(), 0);
    EXPECT_FALSE(held->LastError().empty());
    HidCtl.ReleaseDevice(held);
    EXPECT_TRUE(watch.expired());
}

TEST(VirtualChip, StoresBothReportFormsAndFailsWhereTold) {
    TVirtualHidController hidCtl;
    auto chip = hidCtl.Plug({1, 1, 8});
    // Reports count from 0, so 1 refuses the second send. The refusal happens once: the same
    // report goes through when sent again.
    chip->FailAtReport(1);
    // The short form has one address byte after the leading 0, the long form two, low byte first.
    // Four data bytes follow, so 0xFC fills 0xFC to 0xFF, and 0xFC, 0x0F fills 0xFFC to 0xFFF.
    const std::vector<std::uint8_t> shortForm = {0, 0xFC, 1, 2, 3, 4};
    const std::vector<std::uint8_t> longForm = {0, 0xFC, 0x0F, 5, 6, 7, 8};
    const std::vector<std::uint8_t> beyond = {0, 0xFE, 0xFF, 9, 9, 9, 9};

    EXPECT_TRUE(chip->SendFeatureReport(shortForm));
    EXPECT_FALSE(chip->SendFeatureReport(longForm)); // report 1 refused
    EXPECT_TRUE(chip->SendFeatureReport(longForm));
    EXPECT_TRUE(chip->SendFeatureReport(beyond)); // kept, stores nothing
    // A refused send counts as an attempt but is not kept among the reports: four attempts, three
    // reports.
    EXPECT_EQ(chip->SendAttempts(), 4);
    EXPECT_EQ(chip->Reports(),
              (std::vector<std::vector<std::uint8_t>>{shortForm, longForm, beyond}));
    EXPECT_EQ(chip->Memory()[0xFC], 1);
    EXPECT_EQ(chip->Memory()[0xFF], 4);
    EXPECT_EQ(chip->Memory()[0xFFC], 5);
    EXPECT_EQ(chip->Memory()[0xFFF], 8);
}

TEST(VirtualChip, UnplugAtReportPullsItOutOfTheController) {
    // Held by pointer so that the controller can be destroyed while the chip is still in use.
    auto hidCtl = std::make_unique<TVirtualHidController>();
    auto chip = hidCtl->Plug({1, 1, 8});
    chip->UnplugAtReport(1);
    const std::uint8_t report[] = {0, 0, 1, 2, 3, 4};
    EXPECT_TRUE(chip->SendFeatureReport(report));
    EXPECT_FALSE(chip->SendFeatureReport(report));
    EXPECT_FALSE(chip->Plugged());
    EXPECT_TRUE(hidCtl->Devices().empty());
    EXPECT_TRUE(Readable(hidCtl->EventFd()));
    hidCtl.reset(); // the chip outlives its controller harmlessly
    EXPECT_FALSE(chip->SendFeatureReport(report));
}

// A stand-in for a listed device: path and IDs only.
class TListedDevice final : public THidDevice {
public:
    explicit TListedDevice(const THidListing& e) : Entry(e) {}
    std::uint16_t VendorID() const override { return Entry.VendorID; }
    std::uint16_t ProductID() const override { return Entry.ProductID; }
    std::uint16_t FeatureReportByteLength() override { return 0; }
    bool SendFeatureReport(std::span<const std::uint8_t>) override { return false; }
    std::string Path() const override { return Entry.Path; }
    std::string LastError() const override { return {}; }

protected:
    void Close() override {}

private:
    // A copy, because the entries passed to MergeListing() in these tests are temporaries that end
    // with the call.
    THidListing Entry;
};

// The factory given to MergeListing() for entries that need a new device object.
THidDevicePtr MakeListed(const THidListing& e) {
    return std::make_shared<TListedDevice>(e);
}

TEST(HidListing, KeepsOrderDropsTheGoneAppendsTheNewAndCountsAPathOnce) {
    auto listed =
        MergeListing({}, {{"/dev/hidraw2", 1, 0x100}, {"/dev/hidraw0", 2, 1}}, MakeListed);
    ASSERT_EQ(Paths(listed), (std::vector<std::string>{"/dev/hidraw2", "/dev/hidraw0"}));
    const THidDevicePtr kept = listed[0];

    // hidraw0 is gone; hidraw1 is new and listed once per top-level usage.
    auto merged = MergeListing(
        listed,
        {{"/dev/hidraw1", 1, 0x101}, {"/dev/hidraw1", 1, 0x101}, {"/dev/hidraw2", 1, 0x100}},
        MakeListed);
    // The old order wins over the new listing's: hidraw2 stays in front although it is now listed
    // after hidraw1.
    EXPECT_EQ(Paths(merged), (std::vector<std::string>{"/dev/hidraw2", "/dev/hidraw1"}));
    EXPECT_EQ(merged[0], kept); // the same object: a held device stays held

    // Another device took over hidraw2's node: a new arrival, listed last.
    auto reused =
        MergeListing(merged, {{"/dev/hidraw2", 1, 0x1FF}, {"/dev/hidraw1", 1, 0x101}}, MakeListed);
    EXPECT_EQ(Paths(reused), (std::vector<std::string>{"/dev/hidraw1", "/dev/hidraw2"}));
    // `kept` still owns the old object, so its address cannot have been reused and the pointers
    // really tell the two devices apart.
    EXPECT_NE(reused[1], kept);
    EXPECT_EQ(reused[1]->ProductID(), 0x1FF);
}

TEST(HidapiController, ListsAndWaitsForNothingOnAMachineWithoutChips) {
    THidapiController hidCtl;
    int notices = 0;
    hidCtl.SetOnDeviceChange([&] { ++notices; });
    hidCtl.DeviceChange();
    EXPECT_EQ(notices, 1);
    hidCtl.HandleEvents(); // must not block when nothing has arrived
    EXPECT_EQ(notices, 1);
    // The expected path takes over the node's last component, hidraw3.
    EXPECT_EQ(ReportDescriptorPath("/dev/hidraw3"),
              "/sys/class/hidraw/hidraw3/device/report_descriptor");
}

} // namespace
} // namespace tavrix
