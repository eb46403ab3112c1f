#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree (default: build/) and checks that
# it holds what an installation needs: the program folder under /opt/kryonvel with both
# programs and their data, the menu entry with the project file type it opens, the MIME type of
# project files, the icons and the two commands on the PATH.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

rm -f "$build"/kryonvel_*.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { echo "cpack failed:"; tail -n 40 "$build/cpack.log"; exit 1; }
deb=$(ls "$build"/kryonvel_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "cpack made no kryonvel_*.deb in $build"; exit 1; }

contents=$(dpkg-deb -c "$deb")
missing=0
need() {
  if ! grep -Eq -- "$1" <<<"$contents"; then
    echo "package $deb lacks $2"; missing=1
  fi
}
need ' \./opt/kryonvel/kryonvel$'                          "the program /opt/kryonvel/kryonvel"
need ' \./opt/kryonvel/kryonvel-cli$'                      "the command-line program /opt/kryonvel/kryonvel-cli"
need ' \./opt/kryonvel/Kryonvel\.ini$'                     "the settings file"
need ' \./opt/kryonvel/UNITS31\.xxx$'                      "the units definition file"
need ' \./opt/kryonvel/kryonvel\.installed$'               "the marker of an installed program folder"
need ' \./opt/kryonvel/kvn/LDesc1\.kvn$'                   "the description texts in kvn/"
need ' \./opt/kryonvel/kvn/TC[^/]*$'                       "the compressor data files in kvn/"
need ' \./opt/kryonvel/Reflibs/[^/]+$'                     "the refrigerant data in Reflibs/"
need ' \./opt/kryonvel/Image/[^/]+$'                       "the pictures in Image/"
need ' \./opt/kryonvel/Kryonvel[DEF]\.hlp$'                "the help documents"
need ' \./opt/kryonvel/kvnten1\.txt$'                      "the tender templates"
need ' \./usr/share/applications/kryonvel\.desktop$'       "the menu entry"
need ' \./usr/share/mime/packages/kryonvel\.xml$'         "the MIME type of project files"
need ' \./usr/share/icons/hicolor/scalable/apps/kryonvel\.svg$' "the scalable icon"
need ' \./usr/share/icons/hicolor/48x48/apps/kryonvel\.png$'    "the 48 pixel icon"
need ' \./usr/share/icons/hicolor/256x256/apps/kryonvel\.png$'  "the 256 pixel icon"
need ' \./usr/bin/kryonvel -> '                            "the command kryonvel in /usr/bin"
need ' \./usr/bin/kryonvel-cli -> '                        "the command kryonvel-cli in /usr/bin"
# The caches belong to shared-mime-info, whose trigger rebuilds them on installation.
if grep -Eq ' \./usr/share/mime/[^/]+$' <<<"$contents"; then
  echo "package $deb holds a MIME database cache"; missing=1
fi
entry=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/applications/kryonvel.desktop)
grep -qx 'MimeType=application/x-kryonvel-project;' <<<"$entry" ||
  { echo "the menu entry of $deb does not declare application/x-kryonvel-project"; missing=1; }
grep -Eqx 'Exec=kryonvel %[fF]' <<<"$entry" ||
  { echo "the menu entry of $deb does not take the project file as its argument"; missing=1; }
mime=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/mime/packages/kryonvel.xml)
grep -q '<glob pattern="\*\.pfr"/>' <<<"$mime" ||
  { echo "the MIME type of $deb has no *.pfr glob"; missing=1; }
if grep -q '<magic' <<<"$mime"; then
  echo "the MIME type of $deb has a magic rule, project files have no signature"; missing=1
fi
if grep -Eq ' \./opt/kryonvel/Resc\.cfr$' <<<"$contents"; then
  echo "package $deb holds a customer register of the build"; missing=1
fi

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libjpeg62-turbo xdg-utils shared-mime-info; do
  grep -q "$lib" <<<"$depends" || { echo "package $deb does not depend on $lib ($depends)"; missing=1; }
done
[ "$missing" = 0 ] || exit 1
echo "package $deb: content complete"
