// Every coded message text of the Zqv decoder and its codec plug-in, in one place.
#pragma once

/// A decode call's channel count differs from the decoder's (reported with both counts).
inline constexpr char VYRMSG_CODEC_ZQV_CHANNEL_MISMATCH[] = "E05122202A";
/// Decoding starts at a sample other than the first.
inline constexpr char VYRMSG_CODEC_ZQV_SEEK_ENCRYPTED[] = "W2011040101:Seek playback of encrypted ZQV is not recommended.";
/// A keyed stream (cipher type 9) meets no key: neither a decrypter nor a default key was given.
inline constexpr char VYRMSG_CODEC_ZQV_NO_KEY[] = "E2026121801:Encrypted ZQV needs a key. Create a decrypter.";
/// A cipher type the decoder does not know.
inline constexpr char VYRMSG_CODEC_ZQV_CIPHER_TYPE[] = "E2026121802:Not supported ZQV cipher type. (%d)";
/// A stream with more channels than its decoder was created for.
inline constexpr char VYRMSG_CODEC_ZQV_TOO_MANY_CHANNELS[] =
    "E2026121803:ZQV stream has more channels than its decoder. (%d > %d)";
