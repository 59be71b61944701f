/*
 * Pins down the device that keeps voices, time and gains without sound, and records what was
 * played. The fixture loads a half-second clip, and tests start voices on it and move the clock by
 * hand with Update, so results do not depend on real time. Most checks step to just before and
 * just after the clip's end. The last test covers the shared slot through which a device is
 * installed and fetched.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include <cmath>

#include "TestClips.h"
#include "engine/sys/Log.h"

namespace ze {
namespace {

using namespace testclips;

class RecordingDevice : public ClipFolder {
 protected:
  void SetUp() override {
    // The base SetUp creates the folder that Write needs, so it has to run first.
    ClipFolder::SetUp();
    halfSecond_ = dev_.LoadClip(Write("half.wav", Wav(0.5)));
    ASSERT_NE(halfSecond_, 0);
  }
  // GoogleTest builds a new fixture for each test, so the clock, voices and play records start
  // fresh every time.
  RecordingAudioDevice dev_;
  ClipId halfSecond_ = 0;
};

TEST_F(RecordingDevice, ClipsLoadOnceByPathAndMissingOnesAreSilent) {
  const int errors = Log::ErrorCount(), warnings = Log::WarningCount();
  EXPECT_EQ(dev_.LoadClip((dir_ / "half.wav").string()), halfSecond_);
  EXPECT_FLOAT_EQ(dev_.ClipLength(halfSecond_), 0.5f);
  EXPECT_EQ(dev_.ClipInfo(halfSecond_).path, (dir_ / "half.wav").string());

  const std::string later = (dir_ / "later.wav").string();
  // Id 0 stands for "no clip". The failure must not be remembered for the path, since the same
  // path has to load at the end of this test once the file exists.
  EXPECT_EQ(dev_.LoadClip(later), 0);
  EXPECT_EQ(dev_.LoadClip(""), 0);
  EXPECT_EQ(dev_.LoadClip(Write("empty.wav", Wav(0))), 0);  // no samples: nothing to play
  // Playing clip 0 starts no voice and returns 0, so callers need not check whether a load worked.
  EXPECT_EQ(dev_.Play(0, 1, false), 0);
  EXPECT_EQ(Log::ErrorCount(), errors);
  EXPECT_EQ(Log::WarningCount(), warnings);
  Write("later.wav", Wav(0.1));  // a file that appears later (a download) loads then
  EXPECT_NE(dev_.LoadClip(later), 0);
}

TEST_F(RecordingDevice, VoiceTimeAdvancesOnlyWhilePlayingAndEndsAtTheClipLength) {
  const int v = dev_.Play(halfSecond_, 1, false);
  dev_.Update(0.2f);
  EXPECT_TRUE(dev_.IsPlaying(v));
  EXPECT_FLOAT_EQ(dev_.VoiceTime(v), 0.2f);

  dev_.Pause(v);
  EXPECT_FALSE(dev_.IsPlaying(v));
  EXPECT_TRUE(dev_.IsPaused(v));
  // Ten seconds would be far past the clip's end, so an unchanged voice time shows that a paused
  // voice ignores the clock.
  dev_.Update(10.f);
  EXPECT_FLOAT_EQ(dev_.VoiceTime(v), 0.2f);
  dev_.Resume(v);
  // Playback reaches 0.2 + 0.29 = 0.49 s, just short of the end; the next step takes it to 0.51
  // and the voice is forgotten.
  dev_.Update(0.29f);
  EXPECT_TRUE(dev_.IsPlaying(v));
  dev_.Update(0.02f);
  EXPECT_FALSE(dev_.IsPlaying(v));
  EXPECT_EQ(dev_.LiveVoiceCount(), 0);

  // A forgotten voice answers "nothing" and ignores calls.
  dev_.SetVolume(v, 1);
  dev_.Resume(v);
  EXPECT_FALSE(dev_.IsPaused(v));
  EXPECT_EQ(dev_.VoiceClip(v), 0);

  const int stopped = dev_.Play(halfSecond_, 1, false);
  dev_.Stop(stopped);
  EXPECT_FALSE(dev_.IsPlaying(stopped));
  const double now = dev_.Now();
  for (float bad : {-1.f, NAN, INFINITY}) dev_.Update(bad);  // never moves time backwards
  EXPECT_EQ(dev_.Now(), now);
}

TEST_F(RecordingDevice, LoopsWrapUntilTurnedOffThenFinishThePass) {
  const int v = dev_.Play(halfSecond_, 1, true);
  dev_.Update(1.2f);
  EXPECT_TRUE(dev_.IsPlaying(v));
  // 1.2 s is two full passes of 0.5 s plus 0.2 s into the third.
  EXPECT_NEAR(dev_.VoiceTime(v), 0.2f, 1e-5);
  dev_.SetLoop(v, false);
  // With looping off the current pass still finishes: 0.2 + 0.25 = 0.45 s plays on, and another
  // 0.1 crosses the end.
  dev_.Update(0.25f);
  EXPECT_TRUE(dev_.IsPlaying(v));
  dev_.Update(0.1f);
  EXPECT_FALSE(dev_.IsPlaying(v));

  const int shot = dev_.PlayOneShot(halfSecond_, 1);
  dev_.SetLoop(shot, true);  // one-shots never loop
  dev_.Update(0.6f);
  EXPECT_FALSE(dev_.IsPlaying(shot));
}

TEST_F(RecordingDevice, GainIsVolumeTimesMasterTimesGroupDecibels) {
  // Gain is 10^(dB/20), so -20 dB gives 0.1. Two ends are cut off: -80 dB and below count as
  // silence, and +12 dB, which would be nearly 4, is held at 1.
  struct Case {
    float dB, gain;
  } levels[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-80, 0}, {-200, 0}, {12, 1}};
  for (const auto& c : levels) {
    dev_.SetMixerParameter("isSound", c.dB);
    const int v = dev_.PlayOneShot(halfSecond_, 1, "isSound");
    EXPECT_NEAR(dev_.EffectiveGain(v), c.gain, 1e-4) << c.dB << " dB";
  }
  dev_.SetMixerParameter("isSound", NAN);  // ignored
  float dB = 1;
  ASSERT_TRUE(dev_.GetMixerParameter("isSound", dB));
  // The last level from the table is still stored as 12, so NaN left it alone and the limit of 1
  // applies to the gain, not to the stored parameter.
  EXPECT_EQ(dB, 12);
  EXPECT_FALSE(dev_.GetMixerParameter("other", dB));

  dev_.SetMixerParameter("isSound", -6.0206f);
  const int music = dev_.Play(halfSecond_, 0.8f, true);
  const int sfx = dev_.PlayOneShot(halfSecond_, 0.8f, "isSound");
  // Set after both voices have started, so it must reach live voices: 0.8 * 0.5 = 0.4, halved
  // again to 0.2 by the group's -6 dB.
  dev_.SetMasterVolume(0.5f);
  EXPECT_NEAR(dev_.EffectiveGain(music), 0.4f, 1e-4);
  EXPECT_NEAR(dev_.EffectiveGain(sfx), 0.2f, 1e-4);
  dev_.SetMixerParameter("isSound", -80);  // the mute level silences the group only
  // Compared exactly, because the formula alone would give 0.0001 at -80 dB, too close to zero for
  // the tolerance used in the table.
  EXPECT_EQ(dev_.EffectiveGain(sfx), 0);
  EXPECT_NEAR(dev_.EffectiveGain(music), 0.4f, 1e-4);

  // Volumes are clamped to 0..1, and NaN becomes 0 rather than spreading into the gain.
  for (auto [in, want] : {std::pair{2.f, 1.f}, {-1.f, 0.f}, {NAN, 0.f}}) {
    dev_.SetVolume(music, in);
    EXPECT_EQ(dev_.VoiceVolume(music), want) << in;
  }
}

TEST_F(RecordingDevice, RecordsWhatPlayedWithVolumeTimeAndGroup) {
  dev_.SetMasterVolume(0.5f);
  dev_.Update(1.5f);
  dev_.PlayOneShot(halfSecond_, 0.6f, "isSound");
  dev_.Update(0.25f);
  dev_.Play(halfSecond_, 1, true);
  ASSERT_EQ(dev_.Played().size(), 2u);
  const AudioPlayRecord& shot = dev_.Played()[0];
  EXPECT_EQ(shot.clip, (dir_ / "half.wav").string());
  EXPECT_FLOAT_EQ(shot.volume, 0.6f);
  // Gain is recorded next to the requested volume: 0.6 * 0.5 master = 0.3, with the group at its
  // default level.
  EXPECT_FLOAT_EQ(shot.gain, 0.3f);
  EXPECT_DOUBLE_EQ(shot.time, 1.5);
  EXPECT_EQ(shot.group, "isSound");
  EXPECT_TRUE(shot.oneShot);
  EXPECT_DOUBLE_EQ(dev_.Played()[1].time, 1.75);
  EXPECT_TRUE(dev_.Played()[1].loop);

  // Matches on the file name without its folder, and counts one-shots and ordinary plays alike.
  EXPECT_EQ(dev_.CountPlayed("half.wav"), 2);
  EXPECT_EQ(dev_.CountPlayed("alf.wav"), 0);  // only whole names match
  EXPECT_EQ(dev_.CountPlayed(""), 0);
  dev_.ClearPlayed();
  EXPECT_TRUE(dev_.Played().empty());
}

TEST(AudioDeviceSlot, GetGivesARecorderUntilOneIsInstalled) {
  auto* mine = new RecordingAudioDevice();
  // Ownership moves into the slot here; the raw pointer is kept only to compare addresses.
  AudioDevice::Install(std::unique_ptr<AudioDevice>(mine));
  EXPECT_EQ(&AudioDevice::Get(), mine);
  AudioDevice::Install(nullptr);
  EXPECT_NE(dynamic_cast<RecordingAudioDevice*>(&AudioDevice::Get()), nullptr);
}

}  // namespace
}  // namespace ze
