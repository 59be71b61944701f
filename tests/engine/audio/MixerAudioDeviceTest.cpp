// Runs against SDL's dummy audio driver (the test environment sets SDL_AUDIODRIVER=dummy),
// so the real mixer path is exercised without a sound card.
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <optional>

#include "TestClips.h"
#include "engine/sys/Log.h"

namespace ze {
namespace {

using namespace testclips;

// Sets SDL_AUDIODRIVER for one test and puts it back.
class AudioDriver {
 public:
  // The old value is copied before setenv runs, because the pointer from getenv may not survive a
  // change to the environment. Tests declare this object before the device, so the device is
  // destroyed while the chosen driver is still set.
  explicit AudioDriver(const char* name) {
    if (const char* v = std::getenv("SDL_AUDIODRIVER")) saved_ = v;
    ::setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    if (saved_)
      ::setenv("SDL_AUDIODRIVER", saved_->c_str(), 1);
    else
      ::unsetenv("SDL_AUDIODRIVER");
  }

 private:
  // Empty when the variable was not set at all; the destructor then unsets it instead of leaving
  // an empty value behind.
  std::optional<std::string> saved_;
};

using MixerDevice = ClipFolder;

TEST_F(MixerDevice, PlaysWavAndMp3OnSeparateChannels) {
  AudioDriver driver("dummy");
  MixerAudioDevice dev;
  ASSERT_TRUE(dev.IsOpen());
  const ClipId wav = dev.LoadClip(Write("tone.wav", Wav(0.5, 22050, 2)));
  const ClipId mp3 = dev.LoadClip(Write("quiet.mp3", Mp3Frames(40)));
  ASSERT_NE(wav, 0);
  ASSERT_NE(mp3, 0);
  EXPECT_NEAR(dev.ClipLength(wav), 0.5f, 0.01f);
  // Forty frames of 1152 samples at 44.1 kHz last about 1.04 s, so the bound leaves room for
  // decoder differences.
  EXPECT_GT(dev.ClipLength(mp3), 0.9f);

  const int a = dev.Play(wav, 1, true);
  const int b = dev.PlayOneShot(mp3, 0.5f, "isSound");
  ASSERT_GE(dev.ChannelOf(a), 0);
  ASSERT_GE(dev.ChannelOf(b), 0);
  EXPECT_NE(dev.ChannelOf(a), dev.ChannelOf(b));
  EXPECT_TRUE(dev.ChannelPlaying(a));
  // Passing -1 to Mix_Volume reads the level without changing it. Full volume is 128, so a voice
  // at 0.5 shows 64.
  EXPECT_EQ(Mix_Volume(dev.ChannelOf(b), -1), 64);

  dev.SetMixerParameter("isSound", -80);
  EXPECT_EQ(Mix_Volume(dev.ChannelOf(b), -1), 0);
  dev.SetMasterVolume(0.5f);
  // Voice a was started without a group, so muting "isSound" does not touch it; only the master
  // volume halves its 128.
  EXPECT_EQ(Mix_Volume(dev.ChannelOf(a), -1), 64);

  dev.Pause(a);
  EXPECT_FALSE(dev.ChannelPlaying(a));
  // SDL_mixer counts a paused channel as playing, so the pause is confirmed through Mix_Paused.
  EXPECT_TRUE(Mix_Paused(dev.ChannelOf(a)));
  dev.Resume(a);
  EXPECT_TRUE(dev.ChannelPlaying(a));

  // Ending one voice leaves the other sounding.
  const int channelA = dev.ChannelOf(a);
  dev.Stop(b);
  EXPECT_EQ(dev.ChannelOf(b), -1);
  EXPECT_TRUE(dev.ChannelPlaying(a));
  // ChannelOf gives -1 once a voice is stopped, which is why the channel number was taken
  // beforehand for the direct mixer check.
  dev.Stop(a);
  EXPECT_FALSE(Mix_Playing(channelA));
}

// SDL_mixer starts with eight channels by default, so forty voices sounding together only get one
// each if the device allocates more.
TEST_F(MixerDevice, ManyVoicesGrowTheChannelPool) {
  AudioDriver driver("dummy");
  MixerAudioDevice dev;
  ASSERT_TRUE(dev.IsOpen());
  const ClipId clip = dev.LoadClip(Write("tone.wav", Wav(0.2)));
  std::vector<int> channels;
  for (int i = 0; i < 40; ++i) channels.push_back(dev.ChannelOf(dev.PlayOneShot(clip, 1)));
  // std::unique finds only neighbouring duplicates, so the list must be sorted first. Sorting also
  // puts any -1 at the front, where the check for 0 catches a voice that got no channel.
  std::sort(channels.begin(), channels.end());
  EXPECT_EQ(channels.front(), 0);
  EXPECT_EQ(std::unique(channels.begin(), channels.end()), channels.end()) << "shared channel";
  // Stepping 0.3 s passes the end of every 0.2 s voice at once, without waiting in real time.
  dev.Update(0.3f);
  EXPECT_EQ(dev.LiveVoiceCount(), 0);
}

TEST_F(MixerDevice, LongClipIsDecodedOnlyWhilePlaying) {
  AudioDriver driver("dummy");
  MixerAudioDevice dev;
  ASSERT_TRUE(dev.IsOpen());
  // A minute of 22050 Hz mono is about 2.6 MB of samples. Its length must be available while it is
  // still undecoded, as the count of 1 below shows.
  const ClipId music = dev.LoadClip(Write("music.wav", Wav(60, 22050, 1, /*silent=*/true)));
  const ClipId sfx = dev.LoadClip(Write("sfx.wav", Wav(0.1)));
  ASSERT_NE(music, 0);
  EXPECT_FLOAT_EQ(dev.ClipLength(music), 60.f);
  EXPECT_EQ(dev.DecodedClipCount(), 1);  // only the short effect
  const int v = dev.Play(music, 1, true);
  EXPECT_EQ(dev.DecodedClipCount(), 2);
  EXPECT_TRUE(dev.ChannelPlaying(v));
  dev.Stop(v);
  // Stopping the only voice on the long clip drops its decoded samples, while the short effect
  // stays decoded.
  EXPECT_EQ(dev.DecodedClipCount(), 1);
  (void)sfx;
}

TEST_F(MixerDevice, WithoutAnAudioDeviceItLogsOnceAndRunsSilent) {
  AudioDriver driver("no-such-driver");
  // The log counters are shared by the whole process, so the test compares against these starting
  // values. They must keep counting in quiet mode for the check below to see the one info message.
  const int infos = Log::InfoCount(), warnings = Log::WarningCount(), errors = Log::ErrorCount();
  Log::SetQuiet(true);
  // The optional lets construction happen inside the quiet stretch and lets reset() destroy the
  // device before the last error check, so errors raised on shutdown are counted too.
  std::optional<MixerAudioDevice> dev;
  dev.emplace();
  Log::SetQuiet(false);
  EXPECT_FALSE(dev->IsOpen());
  EXPECT_EQ(Log::InfoCount(), infos + 1);
  EXPECT_EQ(Log::WarningCount(), warnings);
  EXPECT_EQ(Log::ErrorCount(), errors);

  // Voices behave exactly as with sound: the game cannot tell.
  const ClipId clip = dev->LoadClip(Write("tone.wav", Wav(0.5)));
  ASSERT_NE(clip, 0);
  const int v = dev->Play(clip, 1, false);
  EXPECT_EQ(dev->ChannelOf(v), -1);
  // The clip lasts 0.5 s: after 0.4 s it still plays, and after 0.6 s it has ended, although no
  // channel ever carried it.
  dev->Update(0.4f);
  EXPECT_TRUE(dev->IsPlaying(v));
  dev->Update(0.2f);
  EXPECT_FALSE(dev->IsPlaying(v));
  dev.reset();
  EXPECT_EQ(Log::ErrorCount(), errors);
}

}  // namespace
}  // namespace ze
