#!/usr/bin/env bash
# Checks that every include in src/ points down the layers, never up or across:
#   platform (pure) < hexagram, archive < settings, help, journal, cookie < platform (Qt)
#   < widgets < settings, help, journal, cookie (their windows) < reading < shell < app
# and that nothing pure includes a Qt header. Prints each back edge; exits 1 if any.
set -euo pipefail
src=${1:-$(dirname "$0")/../src}
cd "$src"

# Files with windows in folders that also hold pure code.
qt_files=" platform/ui platform/qt_ui platform/application platform/window_place platform/dialog_place "
qt_files+="platform/startup_environment platform/archive_events settings/options_dialog help/qt_help_viewer "

# Besides those, a file named *_window, *_dialog, *_box or qt_* is a window file.
is_qt_file() {
  local name=${1##*/}
  [[ $qt_files == *" $1 "* || $name == *_window || $name == *_dialog || $name == *_box || $name == qt_* ]]
}

rank() {  # rank of a file given as folder/name (extension dropped)
  local file=$1 folder=${1%%/*}
  case $folder in
    platform) if is_qt_file "$file"; then echo 4; else echo 1; fi ;;
    hexagram | archive) echo 2 ;;
    settings | help | journal | cookie) if is_qt_file "$file"; then echo 6; else echo 3; fi ;;
    widgets) echo 5 ;;
    reading) echo 7 ;;
    shell) echo 8 ;;
    app) echo 9 ;;
    *) echo 0 ;;
  esac
}

faults=0
while IFS= read -r path; do
  file=${path%.*}
  own=$(rank "$file")
  if ((own <= 3)) && grep -qE '^#include <Q' "$path"; then
    echo "$path: a pure module includes Qt"
    faults=$((faults + 1))
  fi
  while IFS= read -r included; do
    target=${included%.*}
    [[ -d ${target%%/*} ]] || continue
    theirs=$(rank "$target")
    if ((theirs > own)) || { ((theirs == own)) && [[ ${target%%/*} != "${file%%/*}" ]]; }; then
      echo "$path includes $included: from layer $own up or across to layer $theirs"
      faults=$((faults + 1))
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$path")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)

((faults == 0)) || { echo "$faults include(s) against the layer order"; exit 1; }
echo "layer order holds"
