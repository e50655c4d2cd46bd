#pragma once
#include <cstdint>

// The package appended to the installer, read backwards from the file's length L.
// Entries are numbered from the end: entry 1 lies nearest it.
//
//   ... image | data N | name N | size N | ... | data 1 | name 1 | size 1 | count | tail |
//                                                                          L-519   L-514  L
//
//   tail   514 bytes at L-514: 512 TAB, CR LF; never read
//   count    5 bytes at L-519: decimal, left-filled with CR
//   size k  10 bytes at L-529+B(k): decimal, left-filled with '0'
//   name k  40 bytes at L-569+B(k): file name, left-filled with CR
//   data k  S(k) bytes ending where name k begins
//
// B(1) = 0 and B(k+1) = B(k) - S(k) - 50. The builder and the reader share these numbers.
namespace typloom::package::layout {

inline constexpr int TailLength = 514;
inline constexpr int CountLength = 5;
inline constexpr int SizeLength = 10;
inline constexpr int NameLength = 40;
inline constexpr int HeaderLength = NameLength + SizeLength;  // 50

inline constexpr int CountBack = TailLength + CountLength;  // 519
inline constexpr int SizeBack = CountBack + SizeLength;     // 529
inline constexpr int NameBack = SizeBack + NameLength;      // 569

inline constexpr int MaxEntries = 32767;
inline constexpr char DescriptorName[] = "kernbox.dat";
inline constexpr char Signature[] = "KERNBOX DATAFILE 1";
inline constexpr char NoReadme[] = "NOREADME";
inline constexpr char NoLicense[] = "NOLICENSE";

}  // namespace typloom::package::layout
