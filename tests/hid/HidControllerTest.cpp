/*
 * Exercises device acquisition, change notices and hot unplugging against virtual chips, so none
 * of that needs hardware, and checks the merging of device listings with made-up paths. Plugging
 * or unplugging a chip changes the controller's list at once but leaves a pending event on its
 * descriptor; the callback runs when handleEvents() drains it, or directly from refresh(). Devices
 * are passed as shared pointers, so a test's own handle keeps a chip inspectable after the
 * controller has let go of it.
 */
#include "hid/HidListing.h"
#include "hid/HidapiController.h"
#include "hid/HidapiDevice.h"
#include "hid/VirtualChipController.h"

#include <gtest/gtest.h>

#include <poll.h>

namespace tavrix {
namespace {

// The zero timeout makes this a snapshot that returns at once. POLLIN is tested as well because
// poll() also counts a descriptor that merely has an error or hang-up to report.
bool readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, 0) == 1 && (p.revents & POLLIN);
}

std::vector<std::string> paths(const std::vector<HidDevicePtr>& devices) {
    std::vector<std::string> paths;
    for (const HidDevicePtr& d : devices)
        paths.push_back(d->path());
    return paths;
}

class HidControllerTest : public ::testing::Test {
protected:
    HidControllerTest() {
        hidController.setOnDeviceChange([this] { ++notices; });
    }
    VirtualHidController hidController;
    int notices = 0;
};

TEST_F(HidControllerTest, AcquireSkipsHeldDevicesAndClosesRejectedOnes) {
    auto a = hidController.plug({1, 1, 8});
    auto b = hidController.plug({2, 2, 8});
    auto c = hidController.plug({1, 3, 8});
    // Asking for the length first means b is queried too before its vendor turns it down, so the
    // closed check below covers a device the search has really used.
    const auto vendor1 = [](HidDevice& d) {
        return d.featureReportByteLength() > 0 && d.vendorID() == 1;
    };

    HidDevicePtr first = hidController.acquireDevice(vendor1);
    HidDevicePtr second = hidController.acquireDevice(vendor1);
    EXPECT_EQ(first, a);
    EXPECT_EQ(second, c);
    EXPECT_EQ(hidController.acquireDevice(vendor1), nullptr); // never the same device twice
    EXPECT_FALSE(b->isOpen());                                // looked at, rejected, closed
    EXPECT_TRUE(a->acquired());

    // The handle is passed by reference and comes back null; a still points to the chip, which is
    // how its state can be checked afterwards.
    hidController.releaseDevice(first);
    EXPECT_EQ(first, nullptr);
    EXPECT_FALSE(a->acquired());
    EXPECT_FALSE(a->isOpen());
    EXPECT_EQ(hidController.acquireDevice(vendor1), a); // available again, in list order
}

TEST_F(HidControllerTest, NoticesArriveThroughTheEventFdOnly) {
    ASSERT_GE(hidController.eventFd(), 0);
    EXPECT_FALSE(readable(hidController.eventFd()));
    // Two changes are made before the events are handled, so the single notice below shows that
    // pending ones are merged.
    auto chip = hidController.plug({1, 1, 8});
    hidController.unplug(chip);
    EXPECT_EQ(notices, 0);
    EXPECT_TRUE(readable(hidController.eventFd()));

    hidController.handleEvents(); // one notice for the burst
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(readable(hidController.eventFd()));
    hidController.handleEvents();
    EXPECT_EQ(notices, 1);

    hidController.refresh(); // asked for: raised at once
    EXPECT_EQ(notices, 2);
}

TEST_F(HidControllerTest, ReplugListsTheChipLast) {
    // The chips share their IDs, so only the path tells which one is listed.
    auto a = hidController.plug({1, 1, 8});
    auto b = hidController.plug({1, 1, 8});
    hidController.unplug(a);
    EXPECT_EQ(paths(hidController.devices()), std::vector<std::string>{b->path()});
    hidController.replug(a);
    EXPECT_EQ(paths(hidController.devices()), (std::vector<std::string>{b->path(), a->path()}));
}

TEST_F(HidControllerTest, HeldChipPulledOutFailsAndIsFreedOnRelease) {
    auto chip = hidController.plug({1, 1, 8});
    HidDevicePtr held = hidController.acquireDevice([](HidDevice&) { return true; });
    std::weak_ptr<VirtualChip> watch = chip;
    hidController.unplug(chip);
    // With the controller's and the test's references gone, held is what keeps the chip alive; an
    // expired watch after the release proves that no other owner remained.
    chip.reset();

    const std::uint8_t report[] = {0, 0, 1, 2, 3, 4};
    EXPECT_FALSE(held->sendFeatureReport(report));
    EXPECT_EQ(held->featureReportByteLength(), 0);
    EXPECT_FALSE(held->lastError().empty());
    hidController.releaseDevice(held);
    EXPECT_TRUE(watch.expired());
}

TEST(VirtualChip, StoresBothReportFormsAndFailsWhereTold) {
    VirtualHidController hidCtl;
    auto chip = hidCtl.plug({1, 1, 8});
    // Reports are counted from 0, so 1 refuses the second send; the third passes, which shows that
    // the refusal happens once.
    chip->failAtReport(1);
    const std::vector<std::uint8_t> shortForm = {0, 0xFC, 1, 2, 3, 4};
    // The address takes two bytes here, low byte first: 0xFC, 0x0F is 0x0FFC, so 5 to 8 land at
    // 0xFFC to 0xFFF. The short form has one address byte, and 1 to 4 land at 0xFC to 0xFF.
    const std::vector<std::uint8_t> longForm = {0, 0xFC, 0x0F, 5, 6, 7, 8};
    const std::vector<std::uint8_t> beyond = {0, 0xFE, 0xFF, 9, 9, 9, 9};

    EXPECT_TRUE(chip->sendFeatureReport(shortForm));
    EXPECT_FALSE(chip->sendFeatureReport(longForm)); // report 1 refused
    EXPECT_TRUE(chip->sendFeatureReport(longForm));
    EXPECT_TRUE(chip->sendFeatureReport(beyond)); // kept, stores nothing
    EXPECT_EQ(chip->sendAttempts(), 4);
    EXPECT_EQ(chip->reports(),
              (std::vector<std::vector<std::uint8_t>>{shortForm, longForm, beyond}));
    EXPECT_EQ(chip->memory()[0xFC], 1);
    EXPECT_EQ(chip->memory()[0xFF], 4);
    EXPECT_EQ(chip->memory()[0xFFC], 5);
    EXPECT_EQ(chip->memory()[0xFFF], 8);
}

TEST(VirtualChip, UnplugAtReportPullsItOutOfTheController) {
    auto hidCtl = std::make_unique<VirtualHidController>();
    auto chip = hidCtl->plug({1, 1, 8});
    chip->unplugAtReport(1);
    const std::uint8_t report[] = {0, 0, 1, 2, 3, 4};
    EXPECT_TRUE(chip->sendFeatureReport(report));
    // This send, number 1 counted from 0, pulls the chip out and fails itself.
    EXPECT_FALSE(chip->sendFeatureReport(report));
    EXPECT_FALSE(chip->plugged());
    EXPECT_TRUE(hidCtl->devices().empty());
    EXPECT_TRUE(readable(hidCtl->eventFd()));
    hidCtl.reset(); // the chip outlives its controller harmlessly
    EXPECT_FALSE(chip->sendFeatureReport(report));
}

// A stand-in for a listed device: path and IDs only.
class ListedDevice final : public HidDevice {
public:
    explicit ListedDevice(const HidListing& e) : entry(e) {}
    std::uint16_t vendorID() const override { return entry.vendorID; }
    std::uint16_t productID() const override { return entry.productID; }
    std::uint16_t featureReportByteLength() override { return 0; }
    bool sendFeatureReport(std::span<const std::uint8_t>) override { return false; }
    std::string path() const override { return entry.path; }
    std::string lastError() const override { return {}; }

protected:
    void close() override {}

private:
    HidListing entry;
};

HidDevicePtr makeListed(const HidListing& e) {
    return std::make_shared<ListedDevice>(e);
}

TEST(HidListing, KeepsOrderDropsTheGoneAppendsTheNewAndCountsAPathOnce) {
    auto listed =
        mergeListing({}, {{"/dev/hidraw2", 1, 0x100}, {"/dev/hidraw0", 2, 1}}, makeListed);
    ASSERT_EQ(paths(listed), (std::vector<std::string>{"/dev/hidraw2", "/dev/hidraw0"}));
    // Holding the old object keeps its address from being reused, so the pointer comparisons below
    // cannot match by chance.
    const HidDevicePtr kept = listed[0];

    // hidraw0 is gone; hidraw1 is new and listed once per top-level usage.
    auto merged = mergeListing(
        listed,
        {{"/dev/hidraw1", 1, 0x101}, {"/dev/hidraw1", 1, 0x101}, {"/dev/hidraw2", 1, 0x100}},
        makeListed);
    // hidraw2 keeps its place in front although the new listing names it last.
    EXPECT_EQ(paths(merged), (std::vector<std::string>{"/dev/hidraw2", "/dev/hidraw1"}));
    EXPECT_EQ(merged[0], kept); // the same object: a held device stays held

    // Another device took over hidraw2's node: a new arrival, listed last.
    auto reused =
        mergeListing(merged, {{"/dev/hidraw2", 1, 0x1FF}, {"/dev/hidraw1", 1, 0x101}}, makeListed);
    EXPECT_EQ(paths(reused), (std::vector<std::string>{"/dev/hidraw1", "/dev/hidraw2"}));
    EXPECT_NE(reused[1], kept);
    EXPECT_EQ(reused[1]->productID(), 0x1FF);
}

TEST(HidapiController, ListsAndWaitsForNothingOnAMachineWithoutChips) {
    HidapiController hidCtl;
    int notices = 0;
    hidCtl.setOnDeviceChange([&] { ++notices; });
    hidCtl.refresh();
    // The notice comes from refresh() itself, even with nothing found.
    EXPECT_EQ(notices, 1);
    hidCtl.handleEvents(); // must not block when nothing has arrived
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(reportDescriptorPath("/dev/hidraw3"),
              "/sys/class/hidraw/hidraw3/device/report_descriptor");
}

} // namespace
} // namespace tavrix
