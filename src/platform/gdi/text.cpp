// Fonts and text: face matching through fontconfig, metrics from the faces' own tables,
// glyph advances hinted at the device size (as GDI measures), drawing through cairo.
#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <iconv.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/gdi/raster.h"

namespace zu::gdi {

// ---- decoding ----

namespace {

// Unicode values of the bytes 0x80 to 0x9F, the one stretch where Windows-1252 differs from
// Latin-1. The five bytes the code page leaves undefined map to the control of the same number, so
// decoding has an answer for each byte.
const char32_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Strict decoding: one bad sequence rejects the whole text, which is how DecodeText tells UTF-8
// from Windows-1252. On false, out may hold the characters read so far. Example: C3 A9 has a
// two-byte lead leaving 3, and (3 << 6) | 0x29 gives U+00E9.
bool DecodeUtf8(const unsigned char* s, int n, std::u32string& out) {
  out.clear();
  for (int i = 0; i < n;) {
    unsigned c = s[i];
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // Covers stray continuation bytes and impossible leads (len 0) as well as a sequence cut off
    // by the end of the text, before the loop below reads past n.
    if (!len || i + len > n) return false;
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not UTF-8.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
        (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
      return false;
    out.push_back(cp);
    i += len;
  }
  return true;
}

std::u32string DecodeCp1252(const unsigned char* s, int n) {
  std::u32string out;
  out.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    unsigned c = s[i];
    out.push_back(c >= 0x80 && c < 0xA0 ? kCp1252High[c - 0x80] : static_cast<char32_t>(c));
  }
  return out;
}

// Null sends DecodeText to its UTF-8 and Windows-1252 path; ANSI_CHARSET, DEFAULT_CHARSET and
// SYMBOL_CHARSET end up there.
const char* CodePage(int charSet) {
  switch (charSet) {
    case SHIFTJIS_CHARSET: return "CP932";
    case HANGEUL_CHARSET: return "CP949";
    case JOHAB_CHARSET: return "JOHAB";
    case GB2312_CHARSET: return "CP936";
    case CHINESEBIG5_CHARSET: return "CP950";
    case GREEK_CHARSET: return "CP1253";
    case TURKISH_CHARSET: return "CP1254";
    case VIETNAMESE_CHARSET: return "CP1258";
    case HEBREW_CHARSET: return "CP1255";
    case ARABIC_CHARSET: return "CP1256";
    case BALTIC_CHARSET: return "CP1257";
    case RUSSIAN_CHARSET: return "CP1251";
    case THAI_CHARSET: return "CP874";
    case EASTEUROPE_CHARSET: return "CP1250";
    case OEM_CHARSET: return "CP437";
    case MAC_CHARSET: return "MACINTOSH";
    default: return nullptr;
  }
}

bool DecodeIconv(const char* cp, const char* s, int n, std::u32string& out) {
  // Naming the byte order keeps iconv from writing a byte order mark, which would otherwise become
  // a first character. The memcpy below reads the units in the host's order, so it counts on a
  // little-endian machine.
  iconv_t cd = iconv_open("UTF-32LE", cp);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  // Room for one four-byte code point per input byte, with some spare. Running out would make
  // iconv return -1, which counts as a failed decode just like invalid input.
  std::string buf(static_cast<size_t>(n) * 4 + 8, '\0');
  char* in = const_cast<char*>(s);
  size_t inLeft = static_cast<size_t>(n);
  char* o = buf.data();
  size_t outLeft = buf.size();
  size_t r = iconv(cd, &in, &inLeft, &o, &outLeft);
  iconv_close(cd);
  if (r == static_cast<size_t>(-1)) return false;
  size_t bytes = buf.size() - outLeft;
  out.clear();
  for (size_t i = 0; i + 3 < bytes; i += 4) {
    uint32_t v;
    std::memcpy(&v, buf.data() + i, 4);
    out.push_back(static_cast<char32_t>(v));
  }
  return true;
}

}  // namespace

// Tries the character set's code page, then UTF-8, then Windows-1252, which accepts anything. The
// single byte E9 is U+0439 under RUSSIAN_CHARSET; under ANSI_CHARSET it is an incomplete UTF-8
// lead and so falls through to U+00E9. Null text or n <= 0 gives an empty string.
std::u32string DecodeText(const char* text, int n, int charSet) {
  std::u32string out;
  if (!text || n <= 0) return out;
  const auto* u = reinterpret_cast<const unsigned char*>(text);
  if (const char* cp = CodePage(charSet))
    if (DecodeIconv(cp, text, n, out)) return out;
  // ANSI: valid UTF-8 is taken as UTF-8, anything else as Windows-1252.
  if (DecodeUtf8(u, n, out)) return out;
  return DecodeCp1252(u, n);
}

// ---- faces ----

struct FontFace {
  // Plain pointers without a destructor: Match copies this struct per request, so several FontFace
  // objects hold the same FT face and the FaceFiles cache holds it too. Releasing it from one of
  // them would leave the others dangling.
  FT_Face ft = nullptr;
  cairo_font_face_t* cairo = nullptr;
  std::string family;  // the family fontconfig gave
  std::string asked;   // the face name asked for
  // Set by Match when the face found is the one asked for or its metric alias; GetTextFace then
  // answers with the asked name.
  bool aliasOfAsked = false;
  bool fixedPitch = false;
  int familyBits = FF_DONTCARE;
  // From the face's tables, in font units.
  int upem = 2048, winAscent = 0, winDescent = 0, avgWidth = 0, lineGap = 0, hheaAsc = 0,
      hheaDesc = 0, maxWidth = 0, ulPos = 0, ulThick = 0, strikePos = 0, strikeThick = 0;
};

namespace {

// Guards the face and instance caches, the fontconfig calls and the character lookups on FT faces.
// It is not recursive: LoadFace expects it held, while Match, InstanceOf, FallbackFor and
// TextLayout::Glyph take it themselves and must be called without it.
std::mutex g_fontMutex;

FT_Library Library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    FT_Init_FreeType(&l);
    return l;
  }();
  return lib;
}

// Our own fontconfig configuration: the system's font directories and caches, none of its
// aliases, so that matching is the same on every machine (the Windows names are mapped by
// MetricAlias below).
FcConfig* Config() {
  // Built once, on first use, and kept for the life of the process. The font directories are
  // scanned at that moment and nothing here refreshes the list afterwards.
  static FcConfig* config = [] {
    FcConfig* c = FcConfigCreate();
    static const char kXml[] =
        "<?xml version=\"1.0\"?><fontconfig>"
        "<dir>/usr/share/fonts</dir><dir>/usr/local/share/fonts</dir>"
        "<dir prefix=\"xdg\">fonts</dir>"
        "<cachedir>/var/cache/fontconfig</cachedir><cachedir prefix=\"xdg\">fontconfig</cachedir>"
        "</fontconfig>";
    FcConfigParseAndLoadFromMemory(c, reinterpret_cast<const FcChar8*>(kXml), FcTrue);
    FcConfigBuildFonts(c);
    return c;
  }();
  return config;
}

// The metric-compatible faces the setup installs for the Windows defaults.
const char* MetricAlias(const std::string& face) {
  static const std::pair<const char*, const char*> table[] = {
      {"Arial", "Liberation Sans"},
      {"Helvetica", "Liberation Sans"},
      {"MS Sans Serif", "Liberation Sans"},
      {"MS Shell Dlg", "Liberation Sans"},
      {"System", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"},
      {"Times", "Liberation Serif"},
      {"MS Serif", "Liberation Serif"},
      {"Courier New", "Liberation Mono"},
      {"Courier", "Liberation Mono"},
  };
  // Whole names are compared without regard to case: "arial" finds Liberation Sans, while "Arial
  // Narrow" has no alias and is looked up under its own name.
  for (const auto& [win, lib] : table)
    if (strcasecmp(face.c_str(), win) == 0) return lib;
  return nullptr;
}

// Answers a concrete family and fontconfig's generic name to fall back on. The pitch sits in the
// low two bits and the family in the high nibble. Fixed pitch is tested first, so FIXED_PITCH with
// FF_ROMAN still gives the monospaced pair; FF_SWISS and FF_DONTCARE end in sans-serif.
std::pair<const char*, const char*> Generic(int pitchFamily) {
  int fam = pitchFamily & 0xF0;
  if ((pitchFamily & 3) == FIXED_PITCH || fam == FF_MODERN) return {"Liberation Mono", "monospace"};
  if (fam == FF_ROMAN) return {"Liberation Serif", "serif"};
  if (fam == FF_SCRIPT) return {"Liberation Serif", "cursive"};
  return {"Liberation Sans", "sans-serif"};
}

// Keyed by file and index, because a font collection holds several faces in one file.
std::map<std::pair<std::string, int>, std::shared_ptr<FontFace>>& FaceFiles() {
  static std::map<std::pair<std::string, int>, std::shared_ptr<FontFace>> m;
  return m;
}

// Call with g_fontMutex held. Opens a face file once and reads its design metrics in font units;
// LayoutFor scales them later. A file that fails to open gives null and is not remembered, so the
// next request tries it again.
std::shared_ptr<FontFace> LoadFace(const std::string& file, int index, const std::string& family) {
  auto key = std::make_pair(file, index);
  auto& cache = FaceFiles();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  FT_Face ft = nullptr;
  if (FT_New_Face(Library(), file.c_str(), index, &ft) != 0) return nullptr;
  auto f = std::make_shared<FontFace>();
  f->ft = ft;
  f->family = family;
  f->cairo = cairo_ft_font_face_create_for_ft_face(ft, 0);
  // Faces without outlines report 0 units per em, and LayoutFor divides by this value.
  f->upem = ft->units_per_EM ? ft->units_per_EM : 2048;
  f->fixedPitch = FT_IS_FIXED_WIDTH(ft);
  f->hheaAsc = ft->ascender;
  f->hheaDesc = ft->descender;
  // FreeType's descender is negative, so subtracting it adds the depth. With ascender 1854,
  // descender -434 and height 2355 the gap is 2355 - 2288 = 67.
  f->lineGap = ft->height - (ft->ascender - ft->descender);
  f->maxWidth = static_cast<int>(ft->bbox.xMax - ft->bbox.xMin);
  f->ulPos = ft->underline_position;
  f->ulThick = ft->underline_thickness;
  if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2))) {
    f->winAscent = os2->usWinAscent;
    f->winDescent = os2->usWinDescent;
    f->avgWidth = os2->xAvgCharWidth;
    f->strikePos = os2->yStrikeoutPosition;
    f->strikeThick = os2->yStrikeoutSize;
    // The high byte of sFamilyClass is the IBM class: 1 to 7 are serif classes, 8 is sans serif,
    // 10 scripts and 12 symbols. A fixed pitch outranks it and gives FF_MODERN.
    int famClass = (os2->sFamilyClass >> 8) & 0xFF;
    if (f->fixedPitch)
      f->familyBits = FF_MODERN;
    else if (famClass >= 1 && famClass <= 7)
      f->familyBits = FF_ROMAN;
    else if (famClass == 8)
      f->familyBits = FF_SWISS;
    else if (famClass == 10)
      f->familyBits = FF_SCRIPT;
    else if (famClass == 12)
      f->familyBits = FF_DECORATIVE;
    else
      f->familyBits = FF_SWISS;
    // PANOSE has the last word over the class above for Latin text faces (first byte 2): serif
    // styles 11 to 13 are sans serif, 2 to 10 have serifs. Fixed-pitch faces keep FF_MODERN.
    if (os2->panose[0] == 2 && os2->panose[1] >= 11 && os2->panose[1] <= 13 && !f->fixedPitch)
      f->familyBits = FF_SWISS;
    else if (os2->panose[0] == 2 && os2->panose[1] >= 2 && os2->panose[1] <= 10 && !f->fixedPitch)
      f->familyBits = FF_ROMAN;
  }
  // Without an OS/2 table, or with an empty one, the general ascender and descender stand in.
  // winDescent counts downwards as a positive number, hence the sign change. LayoutFor divides by
  // the sum of the two.
  if (f->winAscent == 0 && f->winDescent == 0) {
    f->winAscent = ft->ascender;
    f->winDescent = -ft->descender;
  }
  // Half an em stands in for a missing average width.
  if (f->avgWidth == 0) f->avgWidth = f->upem / 2;
  // Without strikeout data the bar borrows the underline's thickness and sits at a third of the
  // ascent.
  if (f->strikeThick == 0) {
    f->strikeThick = f->ulThick;
    f->strikePos = f->winAscent / 3;
  }
  cache.emplace(key, f);
  return f;
}

std::shared_ptr<FontFace> Match(const LOGFONTA& lf);

// Faces by what selects them, so that the many fonts a chart makes match once.
std::shared_ptr<FontFace> Resolve(const LOGFONTA& lf) {
  using Key = std::tuple<std::string, int, int, int, int>;
  // Height, width, escapement and underline are left out of the key because they don't affect
  // which face is chosen; LayoutFor and InstanceOf apply size and angle later.
  static std::map<Key, std::shared_ptr<FontFace>> cache;
  std::string face(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
  Key key{face, lf.lfWeight, lf.lfItalic ? 1 : 0, lf.lfPitchAndFamily, lf.lfCharSet};
  {
    // The lock is let go before Match, which takes the same mutex. Two threads may therefore match
    // the same key at once; emplace keeps the first result and both callers hold a usable face. A
    // failed match is not cached.
    std::lock_guard<std::mutex> lock(g_fontMutex);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
  }
  auto f = Match(lf);
  std::lock_guard<std::mutex> lock(g_fontMutex);
  if (f) cache.emplace(key, f);
  return f;
}

// The language a character set is written in, for faces that must cover it.
const char* LangOf(int charSet) {
  // Null means no coverage check in Match. OEM_CHARSET and MAC_CHARSET have a code page for
  // decoding but no language here.
  switch (charSet) {
    case SHIFTJIS_CHARSET: return "ja";
    case HANGEUL_CHARSET:
    case JOHAB_CHARSET: return "ko";
    case GB2312_CHARSET: return "zh-cn";
    case CHINESEBIG5_CHARSET: return "zh-tw";
    case GREEK_CHARSET: return "el";
    case TURKISH_CHARSET: return "tr";
    case VIETNAMESE_CHARSET: return "vi";
    case HEBREW_CHARSET: return "he";
    case ARABIC_CHARSET: return "ar";
    case BALTIC_CHARSET: return "lt";
    case RUSSIAN_CHARSET: return "ru";
    case THAI_CHARSET: return "th";
    case EASTEUROPE_CHARSET: return "pl";
    default: return nullptr;
  }
}

// Adds the weight and slant asked for, runs fontconfig's substitutions and answers the
// best match, or null; the pattern is used up.
FcPattern* MatchStyled(FcPattern* p, int weight, bool italic) {
  // Converts from the 1 to 1000 scale of LOGFONT to fontconfig's own: 400 becomes 80 and 700
  // becomes 200. Match compares its result on the fontconfig scale.
  FcPatternAddInteger(p, FC_WEIGHT, FcWeightFromOpenType(weight));
  FcPatternAddInteger(p, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(p, FC_SCALABLE, FcTrue);
  // FcFontMatch expects a pattern that has been through both substitutions, in this order.
  FcConfigSubstitute(Config(), p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult res;
  FcPattern* m = FcFontMatch(Config(), p, &res);
  FcPatternDestroy(p);
  return m;
}

// A face for the same language in another territory counts as covering it. A pattern without
// language data does not.
bool Covers(FcPattern* m, const char* lang) {
  FcLangSet* ls = nullptr;
  if (FcPatternGetLangSet(m, FC_LANG, 0, &ls) != FcResultMatch || !ls) return false;
  return FcLangSetHasLang(ls, reinterpret_cast<const FcChar8*>(lang)) != FcLangDifferentLang;
}

// Turns a LOGFONT into a face: pick a fontconfig pattern, load the file it names through LoadFace,
// then make a copy that carries what belongs to this request. Null when nothing matched or the
// file could not be opened.
std::shared_ptr<FontFace> Match(const LOGFONTA& lf) {
  std::lock_guard<std::mutex> lock(g_fontMutex);
  Library();
  std::string asked(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
  const char* lang = LangOf(lf.lfCharSet);
  // A weight of 0 means no preference and becomes FW_NORMAL; negative values are treated alike.
  int weight = lf.lfWeight > 0 ? std::clamp<int>(lf.lfWeight, 1, 1000) : FW_NORMAL;
  const auto families = Generic(lf.lfPitchAndFamily);
  const char* lib = families.first;
  const char* generic = families.second;
  // By name first, then by family; when that face cannot write the character set, by the
  // character set's language alone.
  auto matchWith = [&](bool byName) -> FcPattern* {
    FcPattern* p = FcPatternCreate();
    if (byName) {
      const char* alias = asked.empty() ? nullptr : MetricAlias(asked);
      if (alias) FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(alias));
      if (!asked.empty()) FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(asked.c_str()));
      FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(lib));
    } else {
      // Reads lang, so matchWith(false) may be called only when the character set has a language;
      // the condition below sees to that.
      FcLangSet* ls = FcLangSetCreate();
      FcLangSetAdd(ls, reinterpret_cast<const FcChar8*>(lang));
      FcPatternAddLangSet(p, FC_LANG, ls);
      FcLangSetDestroy(ls);
    }
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(generic));
    return MatchStyled(p, weight, lf.lfItalic != 0);
  };
  FcPattern* m = matchWith(true);
  if (m && lang && !Covers(m, lang)) {
    FcPattern* other = matchWith(false);
    // The second match replaces the first only if it does cover the language. Otherwise the face
    // found by name stays, and whichever pattern lost is destroyed.
    if (other && Covers(other, lang)) {
      FcPatternDestroy(m);
      m = other;
    } else if (other) {
      FcPatternDestroy(other);
    }
  }
  if (!m) return nullptr;
  const char* alias = asked.empty() ? nullptr : MetricAlias(asked);
  FcChar8* file = nullptr;
  FcChar8* fam = nullptr;
  int index = 0, gotWeight = FC_WEIGHT_REGULAR, gotSlant = FC_SLANT_ROMAN;
  FcPatternGetString(m, FC_FILE, 0, &file);
  FcPatternGetString(m, FC_FAMILY, 0, &fam);
  FcPatternGetInteger(m, FC_INDEX, 0, &index);
  FcPatternGetInteger(m, FC_WEIGHT, 0, &gotWeight);
  FcPatternGetInteger(m, FC_SLANT, 0, &gotSlant);
  // file and fam point into the pattern, so they are copied before it is destroyed.
  std::string fileS = file ? reinterpret_cast<const char*>(file) : "";
  std::string famS = fam ? reinterpret_cast<const char*>(fam) : "";
  FcPatternDestroy(m);
  if (fileS.empty()) return nullptr;
  auto base = LoadFace(fileS, index, famS);
  if (!base) return nullptr;
  // The cached face serves all requests for the file, while asked and aliasOfAsked differ per
  // request, hence a copy.
  auto f = std::make_shared<FontFace>(*base);  // shares the FT face and the cairo face
  f->asked = asked;
  // Asking for "Helvetica" and getting "Liberation Sans" sets this through the alias; asking for
  // "Liberation Sans" itself sets it through the second comparison. A face reached by the generic
  // fallback leaves it false.
  f->aliasOfAsked = !asked.empty() && ((alias && strcasecmp(alias, famS.c_str()) == 0) ||
                                       strcasecmp(asked.c_str(), famS.c_str()) == 0);
  unsigned synth = 0;
  // Bold and slant are synthesized when asked for and missing from the match: weight 700 answered
  // by a regular face (80, below FC_WEIGHT_DEMIBOLD) is emboldened, while a true bold face is left
  // as it is.
  if (weight >= 600 && gotWeight < FC_WEIGHT_DEMIBOLD) synth |= CAIRO_FT_SYNTHESIZE_BOLD;
  if (lf.lfItalic && gotSlant == FC_SLANT_ROMAN) synth |= CAIRO_FT_SYNTHESIZE_OBLIQUE;
  if (synth) {
    f->cairo = cairo_ft_font_face_create_for_ft_face(f->ft, 0);
    cairo_ft_font_face_set_synthesize(f->cairo, synth);
  }
  return f;
}

// ---- instances: a face at a device size and angle ----

struct Instance {
  // Measuring on the unrotated font keeps a text's width the same at every angle; the turned font
  // would give its advance as a slanted vector.
  cairo_scaled_font_t* upright = nullptr;  // for advances
  cairo_scaled_font_t* turned = nullptr;   // for drawing
  std::unordered_map<unsigned long, int> advances;  // under advancesLock: instances are shared
  std::mutex advancesLock;
  ~Instance() {
    if (upright) cairo_scaled_font_destroy(upright);
    if (turned) cairo_scaled_font_destroy(turned);
  }
};

using InstanceKey = std::tuple<const void*, long, long, int, int>;

// Use under g_fontMutex. Callers keep their own shared_ptr, so an entry may be dropped from the
// map while a layout is still drawing with it.
std::map<InstanceKey, std::shared_ptr<Instance>>& Instances() {
  static std::map<InstanceKey, std::shared_ptr<Instance>> m;
  return m;
}

cairo_scaled_font_t* MakeScaled(cairo_font_face_t* face, double sx, double sy, double angle,
                                cairo_antialias_t aa) {
  cairo_matrix_t scale, rot, fm, ctm;
  cairo_matrix_init_scale(&scale, sx, sy);
  cairo_matrix_init_rotate(&rot, -angle);
  // Scale first, then rotate, so that a stretched width runs along the baseline and not along the
  // screen's x axis. The angle is negated because cairo's y axis points down and its positive
  // rotation is clockwise on screen, while escapement counts counter-clockwise.
  cairo_matrix_multiply(&fm, &scale, &rot);
  cairo_matrix_init_identity(&ctm);
  cairo_font_options_t* opt = cairo_font_options_create();
  // Metric hinting rounds advances to whole device pixels, the unit in which Run adds them up.
  cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_ON);
  cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_DEFAULT);
  cairo_font_options_set_antialias(opt, aa);
  cairo_scaled_font_t* f = cairo_scaled_font_create(face, &fm, &ctm, opt);
  cairo_font_options_destroy(opt);
  return f;
}

}  // namespace

// What a DC's font is on its device.
struct TextLayout {
  // The shared pointers keep the face and instance alive for as long as the layout, even if the
  // caches are cleared meanwhile. The sizes and metrics that follow are in device pixels; xppem
  // parts from yppem when lfWidth asks for a width.
  std::shared_ptr<FontFace> face;
  std::shared_ptr<Instance> inst;
  double xppem = 0, yppem = 0;
  double angle = 0;  // radians, counter-clockwise
  int ascent = 0, descent = 0, height = 0, internalLeading = 0, externalLeading = 0;
  int aveWidth = 0, maxWidth = 0;
  LOGFONTA lf{};
  cairo_antialias_t aa = CAIRO_ANTIALIAS_GRAY;

  int Advance(unsigned long glyph) { return AdvanceIn(*inst, glyph); }
  // The lock is not held while cairo measures. Two threads may measure the same glyph, but they
  // get the same number and emplace keeps the first. It is static so that Shape can use it for
  // fallback instances too.
  static int AdvanceIn(Instance& in, unsigned long glyph) {
    {
      std::lock_guard<std::mutex> lock(in.advancesLock);
      auto it = in.advances.find(glyph);
      if (it != in.advances.end()) return it->second;
    }
    cairo_glyph_t g{glyph, 0, 0};
    cairo_text_extents_t ext;
    cairo_scaled_font_glyph_extents(in.upright, &g, 1, &ext);
    int a = static_cast<int>(std::lround(ext.x_advance));
    std::lock_guard<std::mutex> lock(in.advancesLock);
    in.advances.emplace(glyph, a);
    return a;
  }
  // 0 is the face's missing glyph and tells Shape to look for another face.
  unsigned long Glyph(char32_t cp) const {
    std::lock_guard<std::mutex> lock(g_fontMutex);
    return FT_Get_Char_Index(face->ft, cp);
  }
};

namespace {

// A face at the layout's device size and angle.
std::shared_ptr<Instance> InstanceOf(const FontFace& f, const TextLayout& tl) {
  // Sizes enter in 1/64 pixel, the step LayoutFor rounds to, so 16.5 is 1056. The cairo face's
  // address stands for the face, which holds because nothing here destroys those faces.
  // Antialiasing is part of the key as it is fixed in the scaled font.
  InstanceKey key{f.cairo, std::lround(tl.xppem * 64), std::lround(tl.yppem * 64),
                  static_cast<int>(tl.lf.lfEscapement % 3600), static_cast<int>(tl.aa)};
  std::lock_guard<std::mutex> lock(g_fontMutex);
  auto& cache = Instances();
  auto it = cache.find(key);
  if (it == cache.end()) {
    // A plain bound on memory: the whole cache goes and refills on demand. Layouts in use hold
    // their own references.
    if (cache.size() > 512) cache.clear();
    auto inst = std::make_shared<Instance>();
    inst->upright = MakeScaled(f.cairo, tl.xppem, tl.yppem, 0, tl.aa);
    inst->turned = MakeScaled(f.cairo, tl.xppem, tl.yppem, tl.angle, tl.aa);
    it = cache.emplace(key, inst).first;
  }
  return it->second;
}

// A face for a character the selected face lacks, of the same weight and slant; null when
// no installed face has it.
std::shared_ptr<FontFace> FallbackFor(char32_t cp, const LOGFONTA& lf) {
  using Key = std::tuple<char32_t, int, int>;
  // Null results are stored as well, so that a character no face has costs the slow sort once and
  // not at each drawing.
  static std::map<Key, std::shared_ptr<FontFace>> cache;
  int weight = lf.lfWeight > 0 ? std::clamp<int>(lf.lfWeight, 1, 1000) : FW_NORMAL;
  Key key{cp, weight, lf.lfItalic ? 1 : 0};
  std::lock_guard<std::mutex> lock(g_fontMutex);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  if (cache.size() > 4096) cache.clear();
  std::shared_ptr<FontFace> out;
  // fontconfig's sort puts the faces in the order of how well they fit; the first that holds
  // the character serves.
  FcPattern* p = FcPatternCreate();
  FcCharSet* cs = FcCharSetCreate();
  FcCharSetAddChar(cs, cp);
  FcPatternAddCharSet(p, FC_CHARSET, cs);
  FcCharSetDestroy(cs);
  FcPatternAddInteger(p, FC_WEIGHT, FcWeightFromOpenType(weight));
  FcPatternAddInteger(p, FC_SLANT, lf.lfItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(p, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(Config(), p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult res;
  // FcFalse keeps the full list; trimming would leave out faces that add no new characters to
  // those before them.
  FcFontSet* sorted = FcFontSort(Config(), p, FcFalse, nullptr, &res);
  FcPatternDestroy(p);
  for (int i = 0; sorted && i < sorted->nfont && !out; ++i) {
    FcPattern* m = sorted->fonts[i];
    FcCharSet* has = nullptr;
    // The character set recorded by fontconfig filters cheaply before a file is opened. The lookup
    // after LoadFace then asks the face itself, and a face that fails there lets the search go on.
    if (FcPatternGetCharSet(m, FC_CHARSET, 0, &has) != FcResultMatch || !has || !FcCharSetHasChar(has, cp)) continue;
    FcChar8* file = nullptr;
    FcChar8* fam = nullptr;
    int index = 0;
    FcPatternGetString(m, FC_FILE, 0, &file);
    FcPatternGetString(m, FC_FAMILY, 0, &fam);
    FcPatternGetInteger(m, FC_INDEX, 0, &index);
    if (!file) continue;
    auto f = LoadFace(reinterpret_cast<const char*>(file), index, fam ? reinterpret_cast<const char*>(fam) : "");
    if (f && FT_Get_Char_Index(f->ft, cp) != 0) out = f;
  }
  if (sorted) FcFontSetDestroy(sorted);
  cache.emplace(key, out);
  return out;
}

// Builds the layout of the DC's selected font on the DC's device.
bool LayoutFor(const DC& dc, TextLayout& tl) {
  GdiObject* font = dc.st.font.get();
  if (!font) return false;
  // Resolved at first use and kept on the font object. The face depends on the LOGFONT alone, so
  // it serves whatever DC the font is selected into later.
  if (!font->face) font->face = Resolve(font->font);
  if (!font->face) return false;
  tl.face = font->face;
  tl.lf = font->font;
  const FontFace& f = *tl.face;
  const DCState& st = dc.st;
  double cellUnits = f.winAscent + f.winDescent;
  long h = tl.lf.lfHeight;
  int devH;
  // A positive lfHeight is the cell height, a negative one the em height. For a face of 2048 units
  // per em with ascent 1854 and descent 434 the cell is 2288 units: 20 device pixels give 20 ×
  // 2048 / 2288 = 17.9 pixels per em, while -20 gives 20.
  if (h == 0) {
    devH = 16;  // the default: the system font's cell
    tl.yppem = devH * f.upem / cellUnits;
  } else {
    devH = std::clamp(DeviceLengthY(st, static_cast<int>(std::labs(h))), 1, 2048);
    tl.yppem = h > 0 ? devH * f.upem / cellUnits : devH;
  }
  double naturalAvg = f.avgWidth * tl.yppem / f.upem;
  tl.xppem = tl.yppem;
  // lfWidth asks for an average character width. If the natural average is 10 pixels at 20 per em
  // and 5 are wanted, xppem becomes 20 × 5 / 10 = 10, narrowing the glyphs without changing their
  // height.
  if (tl.lf.lfWidth != 0 && naturalAvg > 0) {
    int devW = std::max(1, DeviceLengthX(st, static_cast<int>(std::labs(tl.lf.lfWidth))));
    tl.xppem = tl.yppem * devW / naturalAvg;
  }
  // Sizes in 1/64 pixel; beyond kMaxPpem no glyph could be shown whole, and rendering one
  // would take unbounded memory, so the size stops there.
  constexpr double kMaxPpem = 2048;
  tl.yppem = std::clamp(std::round(tl.yppem * 64) / 64, 1.0, kMaxPpem);
  tl.xppem = std::clamp(std::round(tl.xppem * 64) / 64, 1.0, kMaxPpem);
  // A requested cell height is kept exactly: the ascent is rounded and the descent takes the rest.
  // In the example above 1854 × 17.906 / 2048 rounds to 16, leaving 4 of the 20. In the other
  // cases both are rounded and the height is their sum.
  if (h > 0) {
    tl.height = devH;
    tl.ascent = static_cast<int>(std::lround(f.winAscent * tl.yppem / f.upem));
    tl.descent = tl.height - tl.ascent;
  } else {
    tl.ascent = static_cast<int>(std::lround(f.winAscent * tl.yppem / f.upem));
    tl.descent = static_cast<int>(std::lround(f.winDescent * tl.yppem / f.upem));
    tl.height = tl.ascent + tl.descent;
  }
  // What the cell has beyond the em: 20 - 18 = 2 in the same example.
  tl.internalLeading = std::max(0, tl.height - static_cast<int>(std::lround(tl.yppem)));
  // The usual TrueType rule: the line gap less whatever the cell already adds over ascender and
  // descender. With a gap of 67 units and equal extents, 67 × 17.906 / 2048 rounds to 1 pixel.
  double gap = f.lineGap - (cellUnits - (f.hheaAsc - f.hheaDesc));
  tl.externalLeading = std::max(0, static_cast<int>(std::lround(gap * tl.yppem / f.upem)));
  tl.aveWidth = static_cast<int>(std::lround(f.avgWidth * tl.xppem / f.upem));
  // A requested width is reported as asked for and not recomputed from the rounded and clamped
  // size.
  if (tl.lf.lfWidth != 0)
    tl.aveWidth = std::max(1, DeviceLengthX(st, static_cast<int>(std::labs(tl.lf.lfWidth))));
  tl.maxWidth = static_cast<int>(std::lround(f.maxWidth * tl.xppem / f.upem));
  // lfEscapement is in tenths of a degree: 900 becomes a quarter turn.
  tl.angle = (tl.lf.lfEscapement % 3600) * 3.14159265358979323846 / 1800.0;
  cairo_antialias_t aa = tl.lf.lfQuality == NONANTIALIASED_QUALITY ? CAIRO_ANTIALIAS_NONE
                                                                  : CAIRO_ANTIALIAS_GRAY;
  tl.aa = aa;
  // Comes last, because InstanceOf reads the size, angle, escapement and antialiasing set above.
  tl.inst = InstanceOf(f, tl);
  return true;
}

int CharSetOf(const TextLayout& tl) {
  return tl.lf.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : tl.lf.lfCharSet;
}

// Device advances of a text; extra is the character spacing in device pixels.
struct Run {
  // The four vectors run in parallel, one entry per decoded character; PaintRun indexes them
  // together. width is the clamped sum of adv.
  std::u32string text;  // one character per glyph
  std::vector<unsigned long> glyphs;
  std::vector<int> adv;
  std::vector<std::shared_ptr<Instance>> font;  // null: the selected face
  int width = 0;
};

// Decodes the text and gives each character a glyph, a face and an advance. One character makes
// one glyph, without ligatures or reordering. Measuring, drawing and moving the current position
// go through here, so they agree on the widths. It takes g_fontMutex along the way, so it must be
// called without it.
Run Shape(TextLayout& tl, const char* text, int n, int extra, const INT* dx, const DCState* st) {
  Run r;
  std::u32string cps = DecodeText(text, n, CharSetOf(tl));
  r.text = cps;
  for (size_t i = 0; i < cps.size(); ++i) {
    unsigned long g = tl.Glyph(cps[i]);
    std::shared_ptr<Instance> other;
    // A character the face lacks comes from a face that has it, as GDI's font linking does;
    // controls and the unassigned stay the face's missing glyph.
    if (g == 0 && cps[i] >= 0x20 && cps[i] != 0x7F) {
      if (auto f = FallbackFor(cps[i], tl.lf)) {
        {
          std::lock_guard<std::mutex> lock(g_fontMutex);
          g = FT_Get_Char_Index(f->ft, cps[i]);
        }
        if (g != 0) other = InstanceOf(*f, tl);
      }
    }
    // The advance comes from the instance that will draw the glyph. The spacing is added after the
    // last character too, so it counts in the width.
    int a = (other ? TextLayout::AdvanceIn(*other, g) : tl.Advance(g)) + extra;
    r.font.push_back(other);
    // A dx entry replaces the whole advance, character spacing included. The cap keeps a single
    // huge entry within bounds.
    if (dx && st && i < static_cast<size_t>(n)) a = std::min(DeviceLengthX(*st, dx[i]), 1 << 20);
    r.glyphs.push_back(g);
    r.adv.push_back(a);
    // Summed in 64 bits and clamped to ±2^30, so that very long texts cannot overflow the width.
    r.width = static_cast<int>(std::clamp<long long>(0ll + r.width + a, -(1 << 30), 1 << 30));
  }
  return r;
}

// The magnitude is scaled and capped, then the sign put back, so negative spacing still tightens
// the text.
int ExtraDevice(const DCState& st) {
  int e = std::min(DeviceLengthX(st, std::llabs(st.charExtra)), 1 << 20);
  return st.charExtra < 0 ? -e : e;
}

// Device pixels back to logical units, as a magnitude even when an axis is mirrored: 50 pixels
// with a window extent of 1000 over a viewport of 500 are 100 units.
int ToLogicalX(const DCState& st, int dev) {
  return static_cast<int>(std::min<long long>(std::llabs(MulDivRound64(dev, st.winExt.cx, st.vpExt.cx)), INT32_MAX));
}
int ToLogicalY(const DCState& st, int dev) {
  return static_cast<int>(std::min<long long>(std::llabs(MulDivRound64(dev, st.winExt.cy, st.vpExt.cy)), INT32_MAX));
}

// Narrows the clip already set on cr, so callers who need the wider one again save and restore. A
// region without bands adds no rectangle, and clipping to an empty path lets nothing through.
void ClipTo(cairo_t* cr, const Region& clip) {
  for (const auto& b : clip.Bands())
    for (const auto& s : b.spans) cairo_rectangle(cr, s.x0, b.y0, s.x1 - s.x0, b.y1 - b.y0);
  cairo_clip(cr);
}

void SetColor(cairo_t* cr, COLORREF c) {
  cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

// Expects a valid code point and checks nothing; ShowGlyphsWithText replaces surrogates and
// out-of-range values first. Example: U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Glyphs onto a vector target go out with their characters, so that the text can be found
// and copied there.
void ShowGlyphsWithText(cairo_t* cr, const std::vector<cairo_glyph_t>& glyphs, const Run& run,
                        size_t first) {
  std::string utf8;
  std::vector<cairo_text_cluster_t> clusters;
  for (size_t k = 0; k < glyphs.size(); ++k) {
    char32_t c = first + k < run.text.size() ? run.text[first + k] : U'\uFFFD';
    // Surrogates and values past Unicode would make invalid UTF-8, which puts the cairo context
    // into an error state and stops later drawing on it. Controls are replaced as well, since they
    // are no use in copied text.
    if (c < 0x20 || c == 0x7F || (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF) c = U'\uFFFD';
    const size_t before = utf8.size();
    AppendUtf8(utf8, c);
    // One cluster per character: its UTF-8 bytes and one glyph. cairo requires the clusters to add
    // up exactly to the bytes and glyphs passed.
    clusters.push_back(cairo_text_cluster_t{static_cast<int>(utf8.size() - before), 1});
  }
  cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs.data(),
                         static_cast<int>(glyphs.size()), clusters.data(), static_cast<int>(clusters.size()),
                         cairo_text_cluster_flags_t(0));
}

// Paints text at a reference point (surface coordinates) with cr, clipped to clip.
void PaintRun(DC& dc, cairo_t* cr, Region clip, TextLayout& tl, const Run& run, double rx, double ry,
              UINT align, bool opaqueBox, const RECT* opaqueRect, const RECT* clipRect, bool vector) {
  // The ETO_OPAQUE rectangle goes down before the text, clipped by the DC alone. Save and restore
  // undo that clip, since cairo clips can only shrink.
  if (opaqueRect) {
    cairo_save(cr);
    ClipTo(cr, clip);
    SetColor(cr, dc.st.bkColor);
    cairo_rectangle(cr, opaqueRect->left, opaqueRect->top, opaqueRect->right - opaqueRect->left,
                    opaqueRect->bottom - opaqueRect->top);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // clip came by value, so narrowing it leaves DrawRun's region intact for the second target.
  if (clipRect)
    clip = Region::Combine(clip, Region::FromRect(clipRect->left, clipRect->top, clipRect->right, clipRect->bottom),
                           Region::Op::And);
  ClipTo(cr, clip);
  cairo_set_antialias(cr, tl.lf.lfQuality == NONANTIALIASED_QUALITY ? CAIRO_ANTIALIAS_NONE
                                                                   : CAIRO_ANTIALIAS_GRAY);
  double c = std::cos(tl.angle), sn = std::sin(tl.angle);
  // Text frame: u along the baseline, v down across it; device = ref + u·dir + v·perp.
  double dirX = c, dirY = -sn, perpX = sn, perpY = c;
  double u0 = 0;
  // TA_CENTER holds the bits of TA_RIGHT too, so masking with it separates left, right and centre.
  // Halving as an integer keeps the origin on a whole pixel: width 7 starts at -3.
  switch (align & TA_CENTER) {
    case TA_RIGHT: u0 = -run.width; break;
    case TA_CENTER: u0 = -(run.width / 2); break;
    default: break;
  }
  double vBase = 0;  // baseline offset from the reference point
  // TA_BASELINE likewise includes the bit of TA_BOTTOM. By default the reference point is the
  // cell's top, which puts the baseline one ascent further down.
  switch (align & TA_BASELINE) {
    case TA_BOTTOM: vBase = -tl.descent; break;
    case TA_BASELINE: vBase = 0; break;
    default: vBase = tl.ascent; break;
  }
  auto at = [&](double u, double v) {
    return PointF{rx + u * dirX + v * perpX, ry + u * dirY + v * perpY};
  };
  // The path of the run's band from v0 to v1 across the baseline.
  auto band = [&](double v0, double v1) {
    PointF a = at(u0, v0), b = at(u0 + run.width, v0), cc = at(u0 + run.width, v1), d = at(u0, v1);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_line_to(cr, cc.x, cc.y);
    cairo_line_to(cr, d.x, d.y);
    cairo_close_path(cr);
  };
  if (opaqueBox) {
    SetColor(cr, dc.st.bkColor);
    band(vBase - tl.ascent, vBase + tl.descent);
    // The background box gets hard edges, so neighbouring pieces of text meet without a blended
    // seam. The restore brings back the antialiasing chosen for the glyphs.
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  SetColor(cr, dc.st.textColor);
  // Consecutive glyphs of one face go out together.
  std::vector<cairo_glyph_t> glyphs;
  double u = u0;
  for (size_t i = 0; i < run.glyphs.size();) {
    const Instance* face = run.font[i] ? run.font[i].get() : tl.inst.get();
    glyphs.clear();
    size_t j = i;
    // A null font entry stands for the layout's own instance. u moves on by the shaped advances
    // whatever the face, so fallback glyphs don't disturb the positions measured earlier.
    for (; j < run.glyphs.size() && (run.font[j] ? run.font[j].get() : tl.inst.get()) == face; ++j) {
      PointF p = at(u, vBase);
      glyphs.push_back(cairo_glyph_t{run.glyphs[j], p.x, p.y});
      u += run.adv[j];
    }
    cairo_set_scaled_font(cr, face->turned);
    if (vector)
      ShowGlyphsWithText(cr, glyphs, run, i);
    else
      cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
    i = j;
  }
  auto bar = [&](double pos, double thick) {
    // pos: font units above the baseline (negative below).
    double t = std::max(1.0, std::round(thick * tl.yppem / tl.face->upem));
    // With underline position -217 and thickness 150 of 2048 units at 20 pixels per em, t is 1 and
    // the offset rounds to -2, so the bar runs from 1.5 to 2.5 pixels below the baseline. It is a
    // band in the text frame and turns with the text.
    double v0 = vBase - std::round(pos * tl.yppem / tl.face->upem) - t / 2;
    band(v0, v0 + t);
    cairo_fill(cr);
  };
  if (tl.lf.lfUnderline) bar(tl.face->ulPos, tl.face->ulThick);
  if (tl.lf.lfStrikeOut) bar(tl.face->strikePos, tl.face->strikeThick);
}

// Draws text at a reference point (surface coordinates): on the DC's pixels, and on its
// vector target when it has one.
void DrawRun(DC& dc, TextLayout& tl, const Run& run, double rx, double ry, UINT align,
             bool opaqueBox, const RECT* opaqueRect, const RECT* clipRect) {
  cairo_surface_t* s = dc.Raster();
  // Neither pixels nor a vector target: nothing to draw on.
  if (!s && !dc.VectorOnly()) return;
  const Region clip = dc.ClipSurface();
  if (s) {
    cairo_t* cr = cairo_create(s);
    PaintRun(dc, cr, clip, tl, run, rx, ry, align, opaqueBox, opaqueRect, clipRect, false);
    cairo_destroy(cr);
  }
  if (dc.vector) {
    // This context belongs to the DC and outlives the call, so the clip, colour and font set while
    // painting are undone. The raster context above is made for one run and thrown away.
    cairo_save(dc.vector);
    PaintRun(dc, dc.vector, clip, tl, run, rx, ry, align, opaqueBox, opaqueRect, clipRect, true);
    cairo_restore(dc.vector);
  }
  // Antialiased edges leave greys, so the bitmap is reduced to two colours after drawing. cairo
  // must be flushed before its pixels are touched directly and told afterwards that they changed.
  if (dc.kind == OBJ_MEMDC && dc.bitmap && dc.bitmap->bitmap && dc.bitmap->bitmap->bpp == 1) {
    // Monochrome bitmaps keep only black and white.
    Bitmap& bm = *dc.bitmap->bitmap;
    cairo_surface_flush(bm.surface);
    for (int y = 0; y < bm.height; ++y) {
      uint32_t* row = bm.Row(y);
      for (int x = 0; x < bm.width; ++x) row[x] = ToMono(row[x]);
    }
    cairo_surface_mark_dirty(bm.surface);
  }
}

// With TA_UPDATECP the current position moves along the baseline by the text's width
// (backwards for right alignment, not at all for centred text).
void AdvanceCP(DC& dc, const TextLayout& tl, const Run& run) {
  UINT align = dc.st.textAlign;
  if (!(align & TA_UPDATECP)) return;
  int w = ToLogicalX(dc.st, run.width);
  int step = (align & TA_CENTER) == TA_CENTER ? 0 : (align & TA_CENTER) == TA_RIGHT ? -w : w;
  double c = std::cos(tl.angle), s = std::sin(tl.angle);
  // Escaped text climbs in device space. Where the y extents have equal signs, logical y grows
  // downwards and climbing lowers it; with opposite signs it grows. A text 50 units wide at 90
  // degrees moves cur.y by -50 in the first case.
  int ySign = (dc.st.vpExt.cy < 0) != (dc.st.winExt.cy < 0) ? 1 : -1;
  auto move = [](LONG v, double d) {
    return static_cast<LONG>(std::clamp<double>(v + std::round(d), INT32_MIN, INT32_MAX));
  };
  dc.st.cur.x = move(dc.st.cur.x, step * c);
  dc.st.cur.y = move(dc.st.cur.y, step * s * ySign);
}

BOOL TextOutImpl(DC& dc, int x, int y, UINT options, const RECT* rc, const char* text, int n,
                 const INT* dx) {
  TextLayout tl;
  if (!LayoutFor(dc, tl)) return FALSE;
  Run run = Shape(tl, text, n, ExtraDevice(dc.st), dx, &dc.st);
  UINT align = dc.st.textAlign;
  // Copied before AdvanceCP moves the current position; swapping the two would draw the text at
  // its own end.
  POINT ref = (align & TA_UPDATECP) ? dc.st.cur : POINT{x, y};
  AdvanceCP(dc, tl, run);
  // The current position has already moved, so a DC without a target still keeps track of it.
  // Success is reported unless the DC is for information only.
  if (!dc.Raster() && !dc.VectorOnly()) return dc.infoOnly ? FALSE : TRUE;
  POINT d = ToDevice(dc.st, ref.x, ref.y);
  RECT orc{}, crc{};
  const RECT* opaqueRect = nullptr;
  const RECT* clipRect = nullptr;
  if (rc && (options & (ETO_OPAQUE | ETO_CLIPPED))) {
    // The mapping may mirror either axis, so the corners are sorted again after conversion.
    POINT a = ToDevice(dc.st, rc->left, rc->top), b = ToDevice(dc.st, rc->right, rc->bottom);
    RECT r{dc.SurfX(std::min(a.x, b.x)), dc.SurfY(std::min(a.y, b.y)), dc.SurfX(std::max(a.x, b.x)),
           dc.SurfY(std::max(a.y, b.y))};
    if (options & ETO_OPAQUE) {
      orc = r;
      opaqueRect = &orc;
    }
    if (options & ETO_CLIPPED) {
      crc = r;
      clipRect = &crc;
    }
  }
  // With an opaque rectangle the background is already painted, and the text's own box is left
  // out.
  bool box = dc.st.bkMode == OPAQUE && !opaqueRect;
  DrawRun(dc, tl, run, dc.SurfX(d.x), dc.SurfY(d.y), align, box, opaqueRect, clipRect);
  return TRUE;
}

// A recording DC keeps its current position as the reference device would.
void SinkCP(DC& dc, const char* text, int n, const INT* dx) {
  // Without TA_UPDATECP a recorded text needs no layout, so recording does not touch the fonts.
  if (!(dc.st.textAlign & TA_UPDATECP)) return;
  TextLayout tl;
  if (!LayoutFor(dc, tl)) return;
  AdvanceCP(dc, tl, Shape(tl, text, n, ExtraDevice(dc.st), dx, &dc.st));
}

}  // namespace

}  // namespace zu::gdi

using namespace zu::gdi;

BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int n) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    DC* dc = GetDCPtr(hdc);
    // Null text is accepted together with a length of 0.
    if (!dc || n < 0 || (n > 0 && !text)) return FALSE;
    if (dc->sink) {
      // The position moves before the record is made, using the same shaping as drawing does.
      SinkCP(*dc, text, n, nullptr);
      return dc->sink->TextOut(x, y, text, n);
    }
    return TextOutImpl(*dc, x, y, 0, nullptr, text, n, nullptr);
  });
}

BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rc, LPCSTR text, UINT n, const INT* dx) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    DC* dc = GetDCPtr(hdc);
    // n is unsigned here but int further on, so lengths that would turn negative are refused.
    if (!dc || n > 0x7FFFFFFF || (n > 0 && !text)) return FALSE;
    if (dc->sink) {
      SinkCP(*dc, text, static_cast<int>(n), dx);
      return dc->sink->ExtTextOut(x, y, options, rc, text, static_cast<int>(n), dx);
    }
    return TextOutImpl(*dc, x, y, options, rc, text, static_cast<int>(n), dx);
  });
}

// The width is measured along the baseline, whatever the escapement, with the character spacing
// counted in. The height is the font's cell height and does not depend on the text.
BOOL GetTextExtentPoint32(HDC hdc, LPCSTR text, int n, LPSIZE size) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    DC* dc = GetDCPtr(hdc);
    if (!dc || !size || n < 0 || (n > 0 && !text)) return FALSE;
    TextLayout tl;
    if (!LayoutFor(*dc, tl)) return FALSE;
    Run run = Shape(tl, text, n, ExtraDevice(dc->st), nullptr, nullptr);
    size->cx = ToLogicalX(dc->st, run.width);
    size->cy = ToLogicalY(dc->st, tl.height);
    return TRUE;
  });
}

BOOL GetTextExtentPoint(HDC hdc, LPCSTR text, int n, LPSIZE size) {
  return GetTextExtentPoint32(hdc, text, n, size);
}

BOOL GetTextMetrics(HDC hdc, LPTEXTMETRIC tm) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    DC* dc = GetDCPtr(hdc);
    if (!dc || !tm) return FALSE;
    TextLayout tl;
    if (!LayoutFor(*dc, tl)) return FALSE;
    const DCState& st = dc->st;
    TEXTMETRICA m{};
    m.tmHeight = ToLogicalY(st, tl.height);
    m.tmAscent = ToLogicalY(st, tl.ascent);
    // Taken as the difference and not converted by itself, so that ascent and descent add up to
    // the height after rounding.
    m.tmDescent = m.tmHeight - m.tmAscent;
    m.tmInternalLeading = ToLogicalY(st, tl.internalLeading);
    m.tmExternalLeading = ToLogicalY(st, tl.externalLeading);
    m.tmAveCharWidth = ToLogicalX(st, tl.aveWidth);
    m.tmMaxCharWidth = ToLogicalX(st, tl.maxWidth);
    m.tmWeight = tl.lf.lfWeight > 0 ? tl.lf.lfWeight : FW_NORMAL;
    m.tmOverhang = 0;
    m.tmDigitizedAspectX = dc->caps.logPixelsX;
    m.tmDigitizedAspectY = dc->caps.logPixelsY;
    // The character range, default and break characters are fixed values and not read from the
    // face.
    m.tmFirstChar = 0x1E;
    m.tmLastChar = 0xFF;
    m.tmDefaultChar = 0x1F;
    m.tmBreakChar = 0x20;
    m.tmItalic = tl.lf.lfItalic ? 1 : 0;
    m.tmUnderlined = tl.lf.lfUnderline ? 1 : 0;
    m.tmStruckOut = tl.lf.lfStrikeOut ? 1 : 0;
    // TMPF_FIXED_PITCH set means a variable pitch, as Windows has it.
    m.tmPitchAndFamily = static_cast<BYTE>((tl.face->fixedPitch ? 0 : TMPF_FIXED_PITCH) | TMPF_VECTOR |
                                           TMPF_TRUETYPE | tl.face->familyBits);
    m.tmCharSet = static_cast<BYTE>(CharSetOf(tl));
    *tm = m;
    return TRUE;
  });
}

int GetTextFace(HDC hdc, int size, LPSTR face) {
  return Guard<int>(0, [&]() -> int {
    DC* dc = GetDCPtr(hdc);
    if (!dc || size < 0) return 0;
    TextLayout tl;
    if (!LayoutFor(*dc, tl)) return 0;
    // A face met by its metric-compatible substitute answers with the name asked for.
    std::string name = tl.face->aliasOfAsked ? tl.face->asked : tl.face->family;
    // A null buffer asks for the size needed, terminator included. A filled buffer answers with
    // the characters copied, without it: "Liberation Sans" into 6 bytes gives "Liber" and 5.
    if (!face) return static_cast<int>(name.size()) + 1;
    if (size == 0) return 0;
    size_t n = std::min(name.size(), static_cast<size_t>(size - 1));
    std::memcpy(face, name.data(), n);
    face[n] = 0;
    return static_cast<int>(n);
  });
}

BOOL GetCharWidth32(HDC hdc, UINT first, UINT last, INT* widths) {
  return Guard<BOOL>(FALSE, [&]() -> BOOL {
    DC* dc = GetDCPtr(hdc);
    // At most 65536 widths per call; widths must have room for last - first + 1 entries.
    if (!dc || !widths || last < first || last - first > 0xFFFF) return FALSE;
    TextLayout tl;
    if (!LayoutFor(*dc, tl)) return FALSE;
    for (UINT c = first; c <= last; ++c) {
      char32_t cp = c;
      // In the ANSI set a code below 0x100 is a byte and is decoded as text is: 0x80 measures the
      // euro sign. Other codes are taken as code points. Character spacing is not added, unlike in
      // the text extents.
      if (c < 0x100 && CharSetOf(tl) == ANSI_CHARSET) {
        char b = static_cast<char>(c);
        std::u32string d = DecodeText(&b, 1, ANSI_CHARSET);
        if (!d.empty()) cp = d[0];
      }
      widths[c - first] = ToLogicalX(dc->st, tl.Advance(tl.Glyph(cp)));
    }
    return TRUE;
  });
}

// ---- enumeration ----

namespace {

struct LangCharset {
  const char* lang;
  int charset;
};
// One language stands for each character set: a family whose faces cover Polish is listed under
// EASTEUROPE_CHARSET. The order here has no effect, as the sets found are kept sorted.
const LangCharset kLangs[] = {{"en", ANSI_CHARSET},        {"el", GREEK_CHARSET},
                              {"ru", RUSSIAN_CHARSET},     {"pl", EASTEUROPE_CHARSET},
                              {"tr", TURKISH_CHARSET},     {"he", HEBREW_CHARSET},
                              {"ar", ARABIC_CHARSET},      {"lt", BALTIC_CHARSET},
                              {"vi", VIETNAMESE_CHARSET},  {"th", THAI_CHARSET},
                              {"ja", SHIFTJIS_CHARSET},    {"ko", HANGEUL_CHARSET},
                              {"zh-cn", GB2312_CHARSET},   {"zh-tw", CHINESEBIG5_CHARSET}};

// One entry gathers what the styles of a family report.
struct FamilyInfo {
  std::set<int> charsets;
  bool fixed = false;
  int weight = FW_NORMAL;
};

std::map<std::string, FamilyInfo> ListFamilies() {
  std::lock_guard<std::mutex> lock(g_fontMutex);
  Library();
  std::map<std::string, FamilyInfo> out;
  FcPattern* p = FcPatternCreate();
  FcPatternAddBool(p, FC_SCALABLE, FcTrue);
  // FcFontList fills in just the properties named here, so a new property read in the loop must be
  // added to this list.
  FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, FC_LANG, FC_SPACING, nullptr);
  FcFontSet* fs = FcFontList(Config(), p, os);
  for (int i = 0; fs && i < fs->nfont; ++i) {
    FcChar8* fam = nullptr;
    if (FcPatternGetString(fs->fonts[i], FC_FAMILY, 0, &fam) != FcResultMatch || !fam) continue;
    FamilyInfo& info = out[reinterpret_cast<const char*>(fam)];
    int spacing = 0;
    if (FcPatternGetInteger(fs->fonts[i], FC_SPACING, 0, &spacing) == FcResultMatch)
      info.fixed = spacing == FC_MONO;
    FcLangSet* ls = nullptr;
    if (FcPatternGetLangSet(fs->fonts[i], FC_LANG, 0, &ls) == FcResultMatch && ls) {
      for (const auto& lc : kLangs)
        if (FcLangSetHasLang(ls, reinterpret_cast<const FcChar8*>(lc.lang)) == FcLangEqual)
          info.charsets.insert(lc.charset);
    }
    // Keeps the set from being empty: Enumerate would skip such a family and EnumFontFamilies
    // takes the first element without checking.
    if (info.charsets.empty()) info.charsets.insert(SYMBOL_CHARSET);
  }
  if (fs) FcFontSetDestroy(fs);
  FcObjectSetDestroy(os);
  FcPatternDestroy(p);
  // The Windows TrueType faces a chart names by default are installed where the face that
  // stands in for them with the same metrics is: a chart's "Arial" is then found by name.
  for (const char* win : {"Arial", "Times New Roman", "Courier New"}) {
    // MetricAlias has an entry for each of these three names, so the lookup gets a real string. A
    // family that is installed under its own name keeps its own data.
    auto stand = out.find(MetricAlias(win));
    if (stand != out.end() && !out.count(win)) out[win] = stand->second;
  }
  return out;
}

// Calls proc for the families and character sets that fit, and answers its last result; 1 when
// nothing fitted, 0 as soon as proc returns 0. An empty only admits every family, DEFAULT_CHARSET
// every character set.
int Enumerate(HDC hdc, const std::map<std::string, FamilyInfo>& families, const std::string& only,
              int charset, FONTENUMPROCA proc, LPARAM lParam) {
  int last = 1;
  for (const auto& [family, info] : families) {
    if (!only.empty() && strcasecmp(only.c_str(), family.c_str()) != 0) continue;
    for (int cs : info.charsets) {
      if (charset != DEFAULT_CHARSET && cs != charset) continue;
      LOGFONTA lf{};
      lf.lfHeight = 16;
      lf.lfWeight = FW_NORMAL;
      lf.lfCharSet = static_cast<BYTE>(cs);
      lf.lfOutPrecision = OUT_STROKE_PRECIS;
      lf.lfClipPrecision = CLIP_STROKE_PRECIS;
      lf.lfQuality = DRAFT_QUALITY;
      std::strncpy(lf.lfFaceName, family.c_str(), LF_FACESIZE - 1);
      TEXTMETRICA tm{};
      HFONT f = CreateFontIndirect(&lf);
      // Without a DC a temporary memory DC supplies the device for the metrics.
      HDC dc = hdc ? hdc : CreateCompatibleDC(0);
      HGDIOBJ old = SelectObject(dc, f);
      GetTextMetrics(dc, &tm);
      // The font is selected out again before it is deleted, and the caller's DC gets its own font
      // back.
      SelectObject(dc, old);
      if (!hdc) DeleteDC(dc);
      DeleteObject(f);
      // The height of 16 was merely the request; the callback sees the size that came out of it.
      lf.lfHeight = tm.tmHeight;
      lf.lfWidth = tm.tmAveCharWidth;
      lf.lfPitchAndFamily =
          static_cast<BYTE>((info.fixed ? FIXED_PITCH : VARIABLE_PITCH) | (tm.tmPitchAndFamily & 0xF0));
      tm.tmCharSet = static_cast<BYTE>(cs);
      last = proc(&lf, &tm, TRUETYPE_FONTTYPE, lParam);
      if (!last) return 0;
      if (charset != DEFAULT_CHARSET || only.empty()) break;  // one entry per family
    }
  }
  return last;
}

}  // namespace

int EnumFontFamiliesEx(HDC hdc, const LOGFONTA* lf, FONTENUMPROCA proc, LPARAM lParam, DWORD) {
  return Guard<int>(0, [&]() -> int {
    if (!lf || !proc || (hdc && !GetDCPtr(hdc))) return 0;
    std::string face(lf->lfFaceName, strnlen(lf->lfFaceName, LF_FACESIZE));
    int charset = lf->lfCharSet;
    // A copy made under the font lock, which is free again by the time proc runs. The callback may
    // therefore create fonts and measure text itself.
    const auto families = ListFamilies();
    if (face.empty() && charset == DEFAULT_CHARSET) {
      // Every face, and for each every character set it covers.
      int last = 1;
      for (const auto& entry : families) {
        last = Enumerate(hdc, families, entry.first, DEFAULT_CHARSET, proc, lParam);
        if (!last) return 0;
      }
      return last;
    }
    // Either a named face, in the character sets asked for, or all faces that have one particular
    // character set.
    return Enumerate(hdc, families, face, charset, proc, lParam);
  });
}

int EnumFontFamilies(HDC hdc, LPCSTR family, FONTENUMPROCA proc, LPARAM lParam) {
  LOGFONTA lf{};
  lf.lfCharSet = DEFAULT_CHARSET;
  // One byte less than the array, over a zeroed structure, so a long name is cut and still
  // terminated.
  if (family) std::strncpy(lf.lfFaceName, family, LF_FACESIZE - 1);
  if (!family) {
    // One call per family, in its first character set.
    return Guard<int>(0, [&]() -> int {
      if (!proc || (hdc && !GetDCPtr(hdc))) return 0;
      int last = 1;
      const auto families = ListFamilies();
      for (const auto& entry : families) {
        // The set is sorted by number, so this is ANSI_CHARSET (0) wherever the family covers it.
        // Passing one character set keeps Enumerate to a single call per family.
        last = Enumerate(hdc, families, entry.first, *entry.second.charsets.begin(), proc, lParam);
        if (!last) return 0;
      }
      return last;
    });
  }
  // A named family is listed once for each character set it covers, since DEFAULT_CHARSET filters
  // none of them.
  return EnumFontFamiliesEx(hdc, &lf, proc, lParam, 0);
}
