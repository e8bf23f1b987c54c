// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The faces the digit network learns print from beyond the common ones: a
// regular and a bold face or so of each Debian 12 font package for Latin
// text whose figures a puzzle may be printed in, sans and serif, book and
// screen, monospaced, rounded, condensed, typewriter and hand-drawn.
// Left out: the families the made report pictures are drawn in (and faces
// made from them), scripts without Latin figures, symbols, pixel faces,
// blackletter, scripts and display faces whose figures are ornaments.

#include "training_fonts.h"

#include <filesystem>

namespace quilvane::pictures {
namespace {

// Root of the Debian font tree that most entries below are joined onto. The trailing slash
// matters, because entries append a relative path such as "truetype/adf/..." straight onto it.
// Without the slash every joined path would name nothing, and since missing files are dropped
// without a word, the trainer would quietly run with only the faces under the other two roots.
// These are absolute paths, so the list finds faces only on a system laid out as Debian installs
// them.
const std::string kFonts = "/usr/share/fonts/";
// The Latin Modern OpenType faces sit under the TeX tree rather than the font tree, so they get
// their own root. As with the others, entries are appended directly, so the trailing slash has to
// stay.
const std::string kTex = "/usr/share/texmf/fonts/opentype/public/lm/";  // fonts-lmodern
// Root for the Tahoma faces, which the Wine font package keeps outside the font tree; the two
// Tahoma entries join onto it the same way.
const std::string kWine = "/usr/share/wine/fonts/";                     // fonts-wine

}  // namespace

// Returns the wanted paths that exist, in the order listed. The order shapes the trained network.
// The trainer hands each grid the next seed, and the seed picks the grid's digits, its digit
// height (0.5 on even seeds, 0.7 on odd) and its blur strength, while a running count picks which
// spoil each spoilt grid gets. Adding, removing or moving an entry, or a package being absent on
// the machine, therefore shifts the grids of every font after it.
std::vector<std::string> MorePrintFonts() {
  // Built anew on each call, with a comment naming the package each group comes from. A path must
  // match the installed file name exactly, spaces and case included. One that doesn't is dropped
  // silently, and the only sign is a smaller count in the trainer's "more fonts" line. Some .otf
  // files sit in truetype folders because that is where their packages put them; only the path is
  // checked, never the extension. A face here that is also a common font or a report picture's
  // font is removed again by the trainer, so listing it draws nothing.
  const std::vector<std::string> wanted = {
      // fonts-adf-accanthis
      kFonts + "truetype/adf/AccanthisADFStd-Regular.otf",
      kFonts + "truetype/adf/AccanthisADFStd-Bold.otf",
      // fonts-adf-baskervald
      kFonts + "truetype/adf/BaskervaldADFStd.otf",
      kFonts + "truetype/adf/BaskervaldADFStd-Bold.otf",
      // fonts-adf-berenis
      kFonts + "truetype/adf/BerenisADFPro-Regular.otf",
      kFonts + "truetype/adf/BerenisADFPro-Bold.otf",
      // fonts-adf-gillius
      kFonts + "truetype/adf/GilliusADF-Regular.otf",
      kFonts + "truetype/adf/GilliusADF-BoldCond.otf",
      // fonts-adf-irianis
      kFonts + "truetype/adf/IrianisADFStd-Regular.otf",
      kFonts + "truetype/adf/IrianisADFStd-Bold.otf",
      // fonts-adf-libris
      kFonts + "truetype/adf/LibrisADFStd-Regular.otf",
      kFonts + "truetype/adf/LibrisADFStd-Bold.otf",
      // fonts-adf-oldania
      kFonts + "truetype/adf/OldaniaADFStd-Regular.otf",
      kFonts + "truetype/adf/OldaniaADFStd-Bold.otf",
      // fonts-adf-romande
      kFonts + "truetype/adf/RomandeADFStd-Regular.otf",
      kFonts + "truetype/adf/RomandeADFStd-DemiBold.otf",
      // fonts-adf-switzera
      kFonts + "truetype/adf/SwitzeraADF-Regular.otf",
      kFonts + "truetype/adf/SwitzeraADF-Bold.otf",
      // fonts-adf-tribun
      kFonts + "truetype/adf/TribunADFStd-Regular.otf",
      kFonts + "truetype/adf/TribunADFStd-Bold.otf",
      // fonts-adf-universalis
      kFonts + "truetype/adf/UniversalisADFStd-Regular.otf",
      kFonts + "truetype/adf/UniversalisADFStd-Bold.otf",
      // fonts-adf-verana
      kFonts + "truetype/adf/VeranaSans-Regular.otf",
      kFonts + "truetype/adf/Verana-Bold.otf",
      // fonts-allerta
      kFonts + "opentype/allerta/allerta_medium.otf",
      // fonts-anonymous-pro
      kFonts + "truetype/anonymous-pro/Anonymous Pro.ttf",
      kFonts + "truetype/anonymous-pro/Anonymous Pro B.ttf",
      // fonts-arkpandora
      kFonts + "truetype/arkpandora/Aerial.ttf",
      kFonts + "truetype/arkpandora/TymesBd.ttf",
      kFonts + "truetype/arkpandora/Veranda.ttf",
      // fonts-averia-gwf
      kFonts + "truetype/averia-gwf/AveriaGWF-Regular.ttf",
      kFonts + "truetype/averia-gwf/AveriaGWF-Bold.ttf",
      // fonts-averia-sans-gwf
      kFonts + "truetype/averia-gwf/AveriaSansGWF-Regular.ttf",
      kFonts + "truetype/averia-gwf/AveriaSansGWF-Bold.ttf",
      // fonts-averia-serif-gwf
      kFonts + "truetype/averia-gwf/AveriaSerifGWF-Regular.ttf",
      kFonts + "truetype/averia-gwf/AveriaSerifGWF-Bold.ttf",
      // fonts-b612
      kFonts + "opentype/b612/B612-Regular.otf",
      kFonts + "opentype/b612/B612Mono-Bold.otf",
      // fonts-babelstone-modern
      kFonts + "truetype/babelstone/BabelStoneModern.ttf",
      // fonts-beteckna
      kFonts + "truetype/beteckna/BetecknaGS.ttf",
      kFonts + "truetype/beteckna/BetecknaGS-Bold.ttf",
      // fonts-cabin
      kFonts + "opentype/cabin/Cabin-Regular.otf",
      kFonts + "opentype/cabin/Cabin-Bold.otf",
      // fonts-cardo
      kFonts + "truetype/cardo/Cardo104s.ttf",
      kFonts + "truetype/cardo/Cardob101.ttf",
      // fonts-century-catalogue
      kFonts + "truetype/fonts-century-catalogue/Century-Catalogue.ttf",
      // fonts-clear-sans
      kFonts + "truetype/clear-sans/ClearSans-Regular.ttf",
      kFonts + "truetype/clear-sans/ClearSans-Bold.ttf",
      // fonts-courier-prime
      kFonts + "opentype/courier-prime/Courier Prime.otf",
      kFonts + "opentype/courier-prime/Courier Prime Sans Bold.otf",
      // fonts-croscore
      kFonts + "truetype/croscore/Arimo-Regular.ttf",
      kFonts + "truetype/croscore/Tinos-Bold.ttf",
      kFonts + "truetype/croscore/Cousine-Regular.ttf",
      // fonts-dejavu-extra
      kFonts + "truetype/dejavu/DejaVuSansCondensed.ttf",
      kFonts + "truetype/dejavu/DejaVuSans-ExtraLight.ttf",
      kFonts + "truetype/dejavu/DejaVuSerifCondensed-Bold.ttf",
      // fonts-dosis
      kFonts + "opentype/dosis/Dosis-Book.otf",
      kFonts + "opentype/dosis/Dosis-Bold.otf",
      // fonts-eurofurence
      kFonts + "truetype/eurofurence/eurof55.ttf",
      kFonts + "truetype/eurofurence/eurof75.ttf",
      // fonts-fantasque-sans
      kFonts + "opentype/fantasque-sans/LargeLineHeight/OTF/FantasqueSansMono-Regular.otf",
      kFonts + "opentype/fantasque-sans/LargeLineHeight/OTF/FantasqueSansMono-Bold.otf",
      // fonts-fanwood
      kFonts + "truetype/fanwood/FanwoodText.otf",
      // fonts-gfs-neohellenic
      kFonts + "opentype/neohellenic/GFSNeohellenic.otf",
      kFonts + "opentype/neohellenic/GFSNeohellenicBold.otf",
      // fonts-go
      kFonts + "fonts-go/Go-Regular.ttf",
      kFonts + "fonts-go/Go-Bold.ttf",
      kFonts + "fonts-go/Go-Mono.ttf",
      // fonts-goudybookletter
      kFonts + "opentype/sortsmill/GoudyBookletter1911.otf",
      // fonts-inter
      kFonts + "opentype/inter/Inter-Regular.otf",
      kFonts + "opentype/inter/Inter-Bold.otf",
      // fonts-jetbrains-mono
      kFonts + "truetype/jetbrains-mono/JetBrainsMono-Regular.ttf",
      kFonts + "truetype/jetbrains-mono/JetBrainsMono-Bold.ttf",
      // fonts-junction
      kFonts + "opentype/junction/Junction.otf",
      // fonts-jura
      kFonts + "opentype/jura/Jura-Regular.otf",
      kFonts + "opentype/jura/Jura-Bold.otf",
      // fonts-karla
      kFonts + "truetype/karla/Karla-Regular.otf",
      kFonts + "truetype/karla/Karla-Bold.otf",
      // fonts-karmilla
      kFonts + "truetype/karmilla/Karmilla-Regular.ttf",
      kFonts + "truetype/karmilla/Karmilla-Bold.ttf",
      // fonts-league-mono
      kFonts + "opentype/league-mono/LeagueMono-Regular.otf",
      kFonts + "opentype/league-mono/LeagueMono-CondensedBold.otf",
      // fonts-lindenhill
      kFonts + "truetype/lindenhill/LindenHill.otf",
      // fonts-linex
      kFonts + "truetype/linex/Jara.ttf",
      kFonts + "truetype/linex/Quercus_Bold.ttf",
      // fonts-manrope
      kFonts + "truetype/manrope/Manrope-Regular.ttf",
      kFonts + "truetype/manrope/Manrope-Bold.ttf",
      // fonts-monoid
      kFonts + "truetype/monoid/Monoid-Regular.ttf",
      kFonts + "truetype/monoid/Monoid-Bold.ttf",
      // fonts-mononoki
      kFonts + "truetype/mononoki/mononoki-Regular.ttf",
      kFonts + "truetype/mononoki/mononoki-Bold.ttf",
      // fonts-monofur
      kFonts + "truetype/monofur/monof55.ttf",
      // fonts-ocr-a
      kFonts + "truetype/ocr-a/OCRA.ttf",
      // fonts-ocr-b
      kFonts + "opentype/ocr-b/OCRB.otf",
      // fonts-oldstandard
      kFonts + "truetype/fonts-oldstandard/OldStandard-Regular.ttf",
      kFonts + "truetype/fonts-oldstandard/OldStandard-Bold.ttf",
      // fonts-opendin
      kFonts + "truetype/opendin/OSP-DIN.ttf",
      // fonts-opendyslexic
      kFonts + "opentype/opendyslexic/OpenDyslexic-Regular.otf",
      kFonts + "opentype/opendyslexic/OpenDyslexic-Bold.otf",
      // fonts-osifont
      kFonts + "truetype/osifont/osifont.ttf",
      // fonts-paratype
      kFonts + "truetype/paratype/PTS55F.ttf",
      kFonts + "truetype/paratype/PTS75F.ttf",
      kFonts + "truetype/paratype/PTF55F.ttf",
      kFonts + "truetype/paratype/PTM55F.ttf",
      // fonts-play
      kFonts + "truetype/play/Play-Regular.ttf",
      kFonts + "truetype/play/Play-Bold.ttf",
      // fonts-prociono
      kFonts + "opentype/fonts-prociono/Prociono.otf",
      // fonts-quattrocento
      kFonts + "opentype/quattrocento/Quattrocento-Regular.otf",
      // fonts-roboto-slab
      kFonts + "opentype/roboto/slab/RobotoSlab-Regular.otf",
      kFonts + "opentype/roboto/slab/RobotoSlab-Bold.otf",
      // fonts-routed-gothic
      kFonts + "truetype/routed-gothic/routed-gothic.ttf",
      kFonts + "truetype/routed-gothic/routed-gothic-narrow.ttf",
      // fonts-sil-charis
      kFonts + "truetype/charis/CharisSIL-Regular.ttf",
      kFonts + "truetype/charis/CharisSIL-Bold.ttf",
      // fonts-sil-doulos
      kFonts + "truetype/doulos/DoulosSIL-Regular.ttf",
      // fonts-sil-gentium-basic
      kFonts + "truetype/gentium-basic/GenBasR.ttf",
      kFonts + "truetype/gentium-basic/GenBkBasB.ttf",
      // fonts-sora
      kFonts + "opentype/sora/Sora-Regular.otf",
      kFonts + "opentype/sora/Sora-Bold.otf",
      // fonts-stix
      kFonts + "opentype/stix/STIXGeneral-Regular.otf",
      kFonts + "opentype/stix/STIXGeneral-Bold.otf",
      // fonts-tiresias
      kFonts + "truetype/tiresias/tiresias_infofont.ttf",
      kFonts + "truetype/tiresias/tiresias_pcfont_bold.ttf",
      // fonts-tuffy
      kFonts + "truetype/tuffy/Tuffy.ttf",
      kFonts + "truetype/tuffy/Tuffy_Bold.ttf",
      // fonts-vollkorn
      kFonts + "truetype/vollkorn/Vollkorn-Regular.ttf",
      kFonts + "truetype/vollkorn/Vollkorn-Bold.ttf",
      // fonts-agave
      kFonts + "truetype/agave/agave-r-autohinted.ttf",
      // fonts-hermit
      kFonts + "truetype/hermit/Hermit-medium.otf",
      kFonts + "truetype/hermit/Hermit-bold.otf",
      // fonts-3270
      kFonts + "truetype/3270/3270-Regular.ttf",
      // fonts-yanone-kaffeesatz
      kFonts + "opentype/yanone-kaffeesatz/YanoneKaffeesatz-Regular.otf",
      kFonts + "opentype/yanone-kaffeesatz/YanoneKaffeesatz-Bold.otf",
      // fonts-national-park
      kFonts + "opentype/national-park/NationalPark-Regular.otf",
      kFonts + "opentype/national-park/NationalPark-Heavy.otf",
      // fonts-bebas-neue
      kFonts + "opentype/bebas-neue/BebasNeue-Regular.otf",
      // fonts-breip
      kFonts + "truetype/breip/Breip.ttf",
      // fonts-femkeklaver
      kFonts + "truetype/femkeklaver/femkeklaver.ttf",
      // fonts-sjfonts
      kFonts + "truetype/sjfonts/Delphine.ttf",
      kFonts + "truetype/sjfonts/SteveHand.ttf",
      // fonts-tomsontalks
      kFonts + "truetype/tomsontalks/TomsonTalks.ttf",
      // fonts-rufscript
      kFonts + "truetype/rufscript/Rufscript010.ttf",
      // fonts-gnutypewriter
      kFonts + "truetype/gnutypewriter/GNUTypewriter.ttf",
      // fonts-wine
      kWine + "tahoma.ttf",
      kWine + "tahomabd.ttf",
      // fonts-ebgaramond-extra
      kFonts + "truetype/ebgaramond/EBGaramond08-Regular.ttf",
      // fonts-lmodern
      kTex + "lmroman10-regular.otf",
      kTex + "lmsans10-bold.otf",
      kTex + "lmmono10-regular.otf",
  };
  // Collects only the files present, so a machine missing some packages still yields a usable,
  // shorter list. With none installed the result is empty, and the trainer's loop over the extra
  // fonts simply draws no grids.
  std::vector<std::string> found;
  // is_regular_file follows symbolic links, so a face installed as a link into another folder is
  // kept, while a directory or a broken link is skipped. A missing path is not an error here. Any
  // other failure to read a path's status, such as a folder that can't be searched, throws
  // std::filesystem::filesystem_error. Nothing in the trainer catches it, so the run ends instead
  // of skipping that face.
  for (const std::string& font : wanted)
    if (std::filesystem::is_regular_file(font)) found.push_back(font);
  // Entries keep their listed order. Were a path listed twice it would come out twice here, and
  // the trainer's filter keeps only the first.
  return found;
}

}  // namespace quilvane::pictures
