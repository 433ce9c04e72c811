// Writes a short, calm melody as a 16-bit mono WAV file: soft music-box tones over a quiet bass,
// fading to silence at the end so that it repeats without a click.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 16000;
constexpr double kBeat = 0.75;  // 80 beats a minute
constexpr int kBeats = 12;

struct Note {
    double start;  // in beats
    double length;
    int midi;
    double loudness;
};

// Three bars: E G A, G E D, E D C over C, G and C in the bass.
// clang-format off
constexpr Note kTune[] = {
    {0, 1, 76, 1.0},  {1, 1, 79, 0.9},  {2, 2, 81, 1.0},
    {4, 1, 79, 0.9},  {5, 1, 76, 0.85}, {6, 2, 74, 0.9},
    {8, 1, 76, 0.9},  {9, 1, 74, 0.85}, {10, 2, 72, 1.0},
    {0, 4, 48, 0.45}, {0, 4, 55, 0.3},
    {4, 4, 43, 0.45}, {4, 4, 50, 0.3},
    {8, 4, 48, 0.45}, {8, 4, 55, 0.3},
};
// clang-format on

double frequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

void addNote(std::vector<double>& out, const Note& n) {
    const double f = frequency(n.midi);
    const auto first = static_cast<size_t>(n.start * kBeat * kRate);
    // Each tone rings a little past its length and dies away.
    const auto count = static_cast<size_t>((n.length + 1.0) * kBeat * kRate);
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double attack = std::min(1.0, t / 0.012);
        const double release = std::min(1.0, static_cast<double>(count - i) / (0.05 * kRate));
        const double decay = std::exp(-1.6 * t);
        const double w = 2.0 * std::numbers::pi * f * t;
        const double tone = std::sin(w) + 0.3 * std::sin(2 * w) * std::exp(-3.0 * t) + 0.08 * std::sin(3 * w);
        out[first + i] += n.loudness * attack * release * decay * tone;
    }
}

void put16(std::ofstream& s, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    s.write(b, 2);
}

void put32(std::ofstream& s, std::uint32_t v) {
    put16(s, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(s, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output.wav\n", argv[0]);
        return 2;
    }
    std::vector<double> mix(static_cast<size_t>(kBeats * kBeat * kRate), 0.0);
    for (const Note& n : kTune) addNote(mix, n);

    // The last half second fades to nothing, so the repeat starts from silence.
    const size_t fade = kRate / 2;
    for (size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<double>(i) / fade;
    double peak = 0;
    for (double v : mix) peak = std::max(peak, std::abs(v));
    const double gain = peak > 0 ? 0.45 / peak : 0.0;  // calm: well below full scale

    std::ofstream out(argv[1], std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(mix.size() * 2);
    out.write("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kRate);
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (double v : mix)
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * gain * 32767))));
    out.close();
    return out ? 0 : 1;
}
