// The save-file dialog: a name edit, the files of the current folder that match the chosen
// type, the folder's subfolders and the type list of the request's filter.
#include <dirent.h>
#include <fnmatch.h>
#include <limits.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/user/commdlg_p.h"

namespace zu::user {
namespace {

// Runs the save-file dialog from request to result. GetSaveFileName checks the request, picks the
// starting folder, builds the template and hands Proc a FileDialog that holds the state for the
// whole run. Proc fills the type list once, and Fill reloads the file and folder lists whenever
// the folder or the type changes. Accept turns the typed name into a folder change, a refusal or a
// finished path; only the last writes the path back to the request and ends the dialog with IDOK.
constexpr int kName = 1152;
constexpr int kFiles = 1120;
constexpr int kFolders = 1121;
constexpr int kTypes = 1136;
constexpr int kFolderText = 1088;
constexpr size_t kMaxEntries = 4000;  // a folder with more shows its first ones

struct FilterEntry {
  std::string description, patterns;
};

// The pairs of a NUL-separated filter. The list ends at an empty string; a description
// without its patterns (a filter cut short) is left out, and so is anything past a bound.
std::vector<FilterEntry> ParseFilter(const char* filter) {
  std::vector<FilterEntry> out;
  if (!filter) return out;
  const char* p = filter;
  for (int guard = 0; *p && guard < 256; ++guard) {
    const size_t dl = strnlen(p, 4096);
    std::string description(p, dl);
    p += dl + 1;
    // A length of 4096 means no NUL was found within the bound, so p must not be read; that test
    // therefore comes before *p.
    if (dl == 4096 || !*p) break;  // no patterns follow
    const size_t pl = strnlen(p, 4096);
    std::string patterns(p, pl);
    p += pl + 1;
    out.push_back({description, patterns});
    if (pl == 4096) break;
  }
  return out;
}

// Splits at semicolons and drops blanks around each pattern as well as empty pieces: "*.txt;
// *.doc;" gives "*.txt" and "*.doc".
std::vector<std::string> SplitPatterns(const std::string& s) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= s.size()) {
    size_t end = s.find(';', start);
    if (end == std::string::npos) end = s.size();
    std::string one = s.substr(start, end - start);
    while (!one.empty() && one.front() == ' ') one.erase(0, 1);
    while (!one.empty() && one.back() == ' ') one.pop_back();
    if (!one.empty()) out.push_back(one);
    start = end + 1;
  }
  return out;
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Resolves links and ".." parts, so going up from "/home/a" gives "/home" and not "/home/a/..". A
// path that can't be resolved comes back unchanged.
std::string Canonical(const std::string& path) {
  char buffer[PATH_MAX];
  if (::realpath(path.c_str(), buffer)) return buffer;
  return path;
}

std::string Join(const std::string& dir, const std::string& name) {
  if (dir.empty() || dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

bool CaseLess(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; }

// Lives on GetSaveFileName's stack and is reached through the dialog's user data; ofn points at
// the caller's request, which Accept fills in.
struct FileDialog {
  OPENFILENAMEA* ofn;
  std::vector<FilterEntry> filter;
  std::string folder;
  std::string title;
};

void AddStrings(HWND list, const std::vector<std::string>& items) {
  ::SendMessage(list, LB_RESETCONTENT, 0, 0);
  for (const std::string& s : items) ::SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
}

void Fill(HWND dlg, FileDialog& d) {
  std::vector<std::string> files, folders;
  std::vector<std::string> patterns;
  const LRESULT type = ::SendDlgItemMessage(dlg, kTypes, CB_GETCURSEL, 0, 0);
  // The type list is unsorted and filled in filter order, so its index is also the filter's index.
  // No selection is negative and leads to "*" below.
  if (type >= 0 && static_cast<size_t>(type) < d.filter.size()) patterns = SplitPatterns(d.filter[type].patterns);
  if (patterns.empty()) patterns.push_back("*");
  if (DIR* dir = ::opendir(d.folder.c_str())) {
    while (dirent* e = ::readdir(dir)) {
      // Counts only names that are listed; files that match no pattern don't use up the limit.
      if (files.size() + folders.size() >= kMaxEntries) break;
      const std::string name = e->d_name;
      if (name == "." || name == ".." || name[0] == '.') continue;
      // Folders are listed whatever the patterns say, or a "*.txt" filter would leave no way down
      // the tree.
      if (IsDirectory(Join(d.folder, name))) {
        folders.push_back(name);
        continue;
      }
      for (const std::string& p : patterns) {
        if (::fnmatch(p.c_str(), name.c_str(), FNM_CASEFOLD) == 0) {
          files.push_back(name);
          // One match is enough; without the break a name that fits two patterns would be listed
          // twice.
          break;
        }
      }
    }
    ::closedir(dir);
  }
  std::sort(folders.begin(), folders.end(), CaseLess);
  // Inserted after the sort so that it stays first. The root has no parent to offer.
  if (d.folder != "/") folders.insert(folders.begin(), "..");
  AddStrings(::GetDlgItem(dlg, kFiles), files);
  // The folder list keeps its order: ".." first, then the subfolders.
  HWND fl = ::GetDlgItem(dlg, kFolders);
  ::SendMessage(fl, LB_RESETCONTENT, 0, 0);
  for (const std::string& s : folders) ::SendMessage(fl, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
  ::SetDlgItemText(dlg, kFolderText, d.folder.c_str());
}

std::string ListText(HWND list, LRESULT index) {
  if (index < 0) return std::string();
  const LRESULT n = ::SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (n <= 0 || n > 4096) return std::string();
  // One byte more than the text length, because LB_GETTEXT also writes the terminating NUL; the
  // resize below cuts it off.
  std::string s(static_cast<size_t>(n) + 1, '\0');
  ::SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(s.data()));
  s.resize(strnlen(s.c_str(), s.size()));
  return s;
}

void OpenFolder(HWND dlg, FileDialog& d, const std::string& path) {
  d.folder = Canonical(path);
  Fill(dlg, d);
}

void OpenChosenFolder(HWND dlg, FileDialog& d) {
  HWND fl = ::GetDlgItem(dlg, kFolders);
  const std::string name = ListText(fl, ::SendMessage(fl, LB_GETCURSEL, 0, 0));
  if (!name.empty()) OpenFolder(dlg, d, Join(d.folder, name));
}

// Leaves the dialog open with the whole name selected, so that typing replaces it.
void Refuse(HWND dlg, const FileDialog& d, const std::string& text) {
  ::MessageBox(dlg, text.c_str(), d.title.c_str(), MB_OK | MB_ICONEXCLAMATION);
  HWND edit = ::GetDlgItem(dlg, kName);
  ::SetFocus(edit);
  ::SendMessage(edit, EM_SETSEL, 0, -1);
}

// OK: the name typed (relative to the current folder unless it starts with "/"). A folder
// is opened; a name in a folder that does not exist is refused; a name without an
// extension gets the default one.
void Accept(HWND dlg, FileDialog& d) {
  // Enter in the folder list arrives as IDOK too; there it opens the selected folder instead of
  // saving.
  if (::GetFocus() == ::GetDlgItem(dlg, kFolders)) {
    OpenChosenFolder(dlg, d);
    return;
  }
  std::string name = WindowText(::GetDlgItem(dlg, kName));
  while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.erase(0, 1);
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
  HWND edit = ::GetDlgItem(dlg, kName);
  if (name.empty()) {
    ::SetFocus(edit);
    return;
  }
  const std::string path = name[0] == '/' ? name : Join(d.folder, name);
  if (IsDirectory(path)) {
    OpenFolder(dlg, d, path);
    ::SetWindowText(edit, "");
    ::SetFocus(edit);
    return;
  }
  const size_t slash = path.rfind('/');
  // For "/notes" the slash is at 0 and the part before it would be empty, so the root is named
  // outright.
  const std::string dir = slash == 0 ? "/" : path.substr(0, slash);
  std::string base = path.substr(slash + 1);
  if (base.empty() || !IsDirectory(dir)) {
    Refuse(dlg, d, "The folder \"" + dir + "\" does not exist.");
    return;
  }
  OPENFILENAMEA& o = *d.ofn;
  const std::string ext = o.lpstrDefExt ? std::string(o.lpstrDefExt, strnlen(o.lpstrDefExt, 64)) : std::string();
  // "report" with default "txt" becomes "report.txt"; "report.v2" already has a dot and stays.
  if (base.find('.') == std::string::npos && !ext.empty()) base += "." + ext;
  const std::string full = Join(Canonical(dir), base);
  // The buffer must also hold the NUL, and the offsets reported below are WORDs, which bounds the
  // length at 0xFFFF.
  if (full.size() + 1 > o.nMaxFile || full.size() > 0xFFFF) {
    // The size the path needs, as the request's first two bytes.
    if (o.nMaxFile >= 2) {
      const WORD need = static_cast<WORD>(std::min<size_t>(full.size() + 1, 0xFFFF));
      std::memcpy(o.lpstrFile, &need, sizeof need);
    }
    SetCommonDialogError(FNERR_BUFFERTOOSMALL);
    ::EndDialog(dlg, IDABORT);
    return;
  }
  std::memcpy(o.lpstrFile, full.c_str(), full.size() + 1);
  const size_t offset = full.rfind('/') + 1;
  o.nFileOffset = static_cast<WORD>(offset);
  const size_t dot = full.rfind('.');
  // For "/home/a/report.txt" the name starts at 8 and the extension at 15. With no dot, or only a
  // leading one as in ".profile", this is the index of the final NUL.
  o.nFileExtension = static_cast<WORD>(dot != std::string::npos && dot > offset ? dot + 1 : full.size());
  if (o.lpstrFileTitle && o.nMaxFileTitle > 0) {
    // Cuts the title to fit: with room for 8, "report.txt" becomes "report." and a NUL.
    const size_t n = std::min<size_t>(base.size(), o.nMaxFileTitle - 1);
    std::memcpy(o.lpstrFileTitle, base.data(), n);
    o.lpstrFileTitle[n] = '\0';
  }
  const LRESULT type = ::SendDlgItemMessage(dlg, kTypes, CB_GETCURSEL, 0, 0);
  // The request counts filters from 1, the list from 0.
  if (type >= 0) o.nFilterIndex = static_cast<DWORD>(type + 1);
  ::EndDialog(dlg, IDOK);
}

INT_PTR Proc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_INITDIALOG) {
    FileDialog& d = *reinterpret_cast<FileDialog*>(lp);
    ::SetWindowLongPtr(dlg, GWLP_USERDATA, lp);
    HWND types = ::GetDlgItem(dlg, kTypes);
    for (const FilterEntry& e : d.filter)
      ::SendMessage(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(e.description.c_str()));
    const DWORD index = d.ofn->nFilterIndex;
    // An index of 0 or past the end selects the first type.
    if (!d.filter.empty()) ::SendMessage(types, CB_SETCURSEL, index >= 1 && index <= d.filter.size() ? index - 1 : 0, 0);
    // Has to follow the selection above, since Fill reads the patterns from the chosen type.
    Fill(dlg, d);
    // The request's name, without a folder part.
    if (d.ofn->lpstrFile && d.ofn->nMaxFile > 0) {
      std::string first(d.ofn->lpstrFile, strnlen(d.ofn->lpstrFile, d.ofn->nMaxFile));
      const size_t slash = first.rfind('/');
      if (slash != std::string::npos) first = first.substr(slash + 1);
      ::SetDlgItemText(dlg, kName, first.c_str());
    }
    HWND edit = ::GetDlgItem(dlg, kName);
    ::SetFocus(edit);
    ::SendMessage(edit, EM_SETSEL, 0, -1);
    // FALSE tells the dialog manager that the focus is already set and must stay on the name.
    return FALSE;
  }
  auto* d = reinterpret_cast<FileDialog*>(::GetWindowLongPtr(dlg, GWLP_USERDATA));
  // Messages that arrive before WM_INITDIALOG find no user data yet.
  if (!d) return FALSE;
  if (msg != WM_COMMAND) return FALSE;
  const int id = LOWORD(wp), code = HIWORD(wp);
  switch (id) {
    case IDOK: Accept(dlg, *d); return TRUE;
    case IDCANCEL: ::EndDialog(dlg, IDCANCEL); return TRUE;
    case kTypes:
      if (code == CBN_SELCHANGE) Fill(dlg, *d);
      return TRUE;
    case kFiles: {
      HWND fl = ::GetDlgItem(dlg, kFiles);
      if (code == LBN_SELCHANGE || code == LBN_DBLCLK) {
        const std::string name = ListText(fl, ::SendMessage(fl, LB_GETCURSEL, 0, 0));
        if (!name.empty()) ::SetDlgItemText(dlg, kName, name.c_str());
        // A double click acts as choosing the name and then pressing OK.
        if (code == LBN_DBLCLK && !name.empty()) {
          ::SetFocus(::GetDlgItem(dlg, kName));
          Accept(dlg, *d);
        }
      }
      return TRUE;
    }
    case kFolders:
      if (code == LBN_DBLCLK) OpenChosenFolder(dlg, *d);
      return TRUE;
    default: return FALSE;
  }
}

// The filter for the hook: "description|patterns|...||".
std::string FilterText(const std::vector<FilterEntry>& f) {
  // One entry "Text" with "*.txt" gives "Text|*.txt||"; an empty filter gives "|".
  std::string s;
  for (const FilterEntry& e : f) s += e.description + "|" + e.patterns + "|";
  return s + "|";
}

}  // namespace
}  // namespace zu::user

using namespace zu::user;

BOOL GetSaveFileName(LPOPENFILENAME ofn) {
  return CommonDialogCall("GetSaveFileName", ofn, [&]() -> BOOL {
    if (!ofn->lpstrFile || ofn->nMaxFile == 0 || (ofn->hwndOwner && !W(ofn->hwndOwner))) {
      SetCommonDialogError(CDERR_INITIALIZATION);
      return FALSE;
    }
    FileDialog d{ofn, ParseFilter(ofn->lpstrFilter), std::string(), ofn->lpstrTitle ? ofn->lpstrTitle : "Save As"};
    char cwd[PATH_MAX] = "/";
    if (!::getcwd(cwd, sizeof cwd)) std::strcpy(cwd, "/");
    // An initial folder that is missing or isn't a directory falls back to the working directory,
    // which itself falls back to "/".
    d.folder = ofn->lpstrInitialDir && IsDirectory(ofn->lpstrInitialDir) ? Canonical(ofn->lpstrInitialDir) : cwd;

    zu::kernel::DialogTemplate t = Frame(d.title.c_str(), 284, 146);
    // Each label stands right before its control, because a static's mnemonic moves the focus to
    // the next control that can take it.
    t.items.push_back(Item("Static", -1, "File &name:", 6, 6, 110, 9, 0));
    t.items.push_back(Item("Edit", kName, "", 6, 16, 110, 12, WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL));
    // LBS_SORT orders the files here; the folder list goes without it to keep ".." on top.
    t.items.push_back(Item("ListBox", kFiles, "", 6, 32, 110, 70, WS_TABSTOP | WS_GROUP | LBS_SORT | LBS_NOTIFY));
    t.items.push_back(Item("Static", -1, "Save file as &type:", 6, 106, 110, 9, 0));
    t.items.push_back(Item("ComboBox", kTypes, "", 6, 116, 110, 60, WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST));
    t.items.push_back(Item("Static", -1, "&Folders:", 124, 6, 100, 9, 0));
    t.items.push_back(Item("ListBox", kFolders, "", 124, 16, 100, 86, WS_TABSTOP | WS_GROUP | LBS_NOTIFY));
    // The current folder across the whole width, so that a long path shows.
    t.items.push_back(Item("Static", kFolderText, "", 6, 134, 272, 9, SS_NOPREFIX));
    t.items.push_back(Item("Button", IDOK, "OK", 230, 6, 48, 14, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON));
    t.items.push_back(Item("Button", IDCANCEL, "Cancel", 230, 24, 48, 14, WS_TABSTOP));

    CommonRequest r;
    r.kind = HOST_COMMONDIALOG_SAVEFILE;
    r.owner = ofn->hwndOwner;
    r.flags = ofn->Flags;
    r.filter = FilterText(d.filter);
    r.defExt = ofn->lpstrDefExt ? std::string(ofn->lpstrDefExt, strnlen(ofn->lpstrDefExt, 64)) : std::string();
    // The call gets the address of the local d, which is why d is declared outside Proc and stays
    // in scope until the dialog has ended.
    return ShowCommonDialog(t, r, &Proc, reinterpret_cast<LPARAM>(&d));
  });
}
