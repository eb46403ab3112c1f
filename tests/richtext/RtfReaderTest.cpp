// RTF as word processors write it: samples written by hand after the format documentation, in
// the shapes Word, LibreOffice and older writers use.
#include "richtext/RtfReader.h"
#include "richtext/PlainText.h"

#include "support/TempDir.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

namespace {

struct Read {
    QTextDocument document;
    RtfReadResult result;
    explicit Read(const QByteArray& rtf) { result = RtfReader::read(rtf, document); }
    QString text() const { return DocumentPlainText(document); }
    QTextBlock block(int n) const { return document.findBlockByNumber(n); }
    // The character format at `offset` within block `n`.
    QTextCharFormat charAt(int n, int offset) const {
        QTextCursor cursor(block(n));
        cursor.setPosition(block(n).position() + offset + 1);
        return cursor.charFormat();
    }
};

// A Word-style document: header tables with \*\panose, a style sheet, theme and data
// stores, document information, a field that includes a file, list table with Symbol and
// Courier bullets and a lettered list, list paragraphs with \listtext before their \pard.
const char* const kWordSample =
    R"({\rtf1\adeflang1025\ansi\ansicpg1252\uc1\adeff0\deff0\stshfdbch0\deflang1031
{\fonttbl{\f0\fbidi \froman\fcharset0\fprq2{\*\panose 02020603050405020304}Times New Roman;}
{\f2\fbidi \fmodern\fcharset0\fprq1{\*\panose 02070309020205020404}Courier New;}
{\f3\fbidi \froman\fcharset2\fprq2{\*\panose 05050102010706020507}Symbol;}
{\f10\fbidi \fnil\fcharset2\fprq2{\*\panose 05000000000000000000}Wingdings;}
{\f37\fbidi \fswiss\fcharset0\fprq2{\*\panose 020b0604020202020204}Arial;}
{\f38\fbidi \fswiss\fcharset238\fprq2 Arial CE;}}
{\colortbl;\red0\green0\blue0;\red0\green0\blue255;\red255\green0\blue0;}
{\*\defchp \f37\fs22\lang1031 }{\*\defpap \ql \li0\ri0\sa160\sl259\slmult1 }
{\stylesheet{\ql \li0\ri0\sa160\sl259\slmult1\widctlpar \f37\fs22 \snext0 \sqformat Normal;}
{\*\cs10 \additive \ssemihidden Default Paragraph Font;}}
{\*\listtable{\list\listtemplateid-1316590110\listhybrid{\listlevel\levelnfc23\levelnfcn23\leveljc0
\leveljcn0\levelfollow0\levelstartat1\levelspace0\levelindent0{\leveltext\leveltemplateid67567617
\'01\u-3913 ?;}{\levelnumbers;}\f3\fbias0\hres0\chhres0 \fi-360\li720\lin720 }{\listlevel\levelnfc23
\levelnfcn23\leveljc0\leveljcn0\levelfollow0\levelstartat1\levelspace0\levelindent0{\leveltext
\leveltemplateid67567619\'01o;}{\levelnumbers;}\f2\fbias0\hres0\chhres0 \fi-360\li1440\lin1440 }
{\listname ;}\listid1045838413}{\list\listtemplateid-2\listsimple{\listlevel\levelnfc4\levelnfcn4
\leveljc0\leveljcn0\levelfollow0\levelstartat1\levelspace0\levelindent0{\leveltext\'02\'00);}
{\levelnumbers\'01;}\fi-360\li720\lin720 }{\listname ;}\listid7}{\list\listtemplateid-3
{\listlevel\levelnfc23\levelnfcn23{\leveltext\'01\'a7;}{\levelnumbers;}\f10\fi-360\li720\lin720 }
\listid9}}
{\*\listoverridetable{\listoverride\listid1045838413\listoverridecount0\ls1}
{\listoverride\listid7\listoverridecount0\ls2}{\listoverride\listid9\listoverridecount0\ls3}}
{\*\rsidtbl \rsid1\rsid2}{\mmathPr\mmathFont34\mbrkBin0}
{\info{\title Angebot}{\author Planer}{\operator Planer}{\creatim\yr2024\mo3\dy5\hr9\min10}{\version1}}
{\*\xmlnstbl {\xmlns1 http://schemas.microsoft.com/office/word/2003/wordml}}
\paperw11906\paperh16838\margl1417\margr1417\margt1417\margb1134\gutter0\ltrsect
\widowctrl\ftnbj\aenddoc{\*\ftnsep \ltrpar \pard\plain \ltrpar\ql {\insrsid1 \chftnsep \par }}
\sectd \ltrsect\linex0\headery708\footery708\colsx708\sectdefaultcl\sftnbj
{\header \ltrpar \pard\plain \ltrpar\qc {\insrsid1 Kopfzeile\par }}
\pard\plain \ltrpar\qc \li0\ri0\sa160\sl259\slmult1\widctlpar\rin0\lin0\itap0 \rtlch\fcs1 \af0\afs22
\ltrch\fcs0 \f37\fs28\lang1031 {\rtlch\fcs1 \ab\af0 \ltrch\fcs0 \b\insrsid1 Angebot f\'fcr }
{\field\fldedit{\*\fldinst {\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid1  INCLUDETEXT "@SECRET@" \\* MERGEFORMAT }}
{\fldrslt {\rtlch\fcs1 \af0 \ltrch\fcs0 \lang1024\noproof\insrsid1 Anlage}}}
{\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid1 \par }
{\listtext\pard\plain\ltrpar \rtlch\fcs1 \af0 \ltrch\fcs0 \f3\fs22\insrsid1 \loch\af3\dbch\af0\hich\f3 \'b7\tab}
\pard \ltrpar\ql \fi-360\li720\ri0\sa160\sl259\slmult1\widctlpar\ls1\adjustright\rin0\lin720\itap0
{\rtlch\fcs1 \af0 \ltrch\fcs0 \f37\fs22\cf2\insrsid1 Verdichter}{\rtlch\fcs1 \af0 \ltrch\fcs0 \f37\fs22\insrsid1 \par }
{\listtext\pard\plain\ltrpar \f2\fs22\insrsid1 o\tab}\pard \ltrpar\ql \fi-360\li1440\ri0\ls1\ilvl1
{\f37\fs22\i\insrsid1 Unterpunkt\par }
{\listtext\pard\plain\ltrpar \f37\fs22 a)\tab}\pard \ltrpar\ql \fi-360\li720\ri0\ls2
{\f37\fs22\insrsid1 Erstens\par }
{\listtext\pard\plain\ltrpar \f37\fs22 b)\tab}\pard \ltrpar\ql \fi-360\li720\ri0\ls2
{\f37\fs22\insrsid1 Zweitens\par }
{\listtext\pard\plain\ltrpar \f10\fs22 \'a7\tab}\pard \ltrpar\ql \fi-360\li720\ri0\ls3
{\f37\fs22\insrsid1 Quadrat\par }
\pard \ltrpar\ql \li0\ri0\tx1134\tqr\tx5103\tqdec\tx7088\tldot\tx8505
{\f38\fs22\insrsid1 \'8a\'b9\tab R\'f6\tab 1,5\tab \ldblquote x\rdblquote \emdash  \u8364\'80\par }
{\*\themedata 504b030414000600080000002100e9de0fbfff0000001c020000130000005b436f6e74656e745f54797065735d2e78}
{\*\datastore 010500000200000018000000}})";

// A LibreOffice-style document: style sheet, page description table, generator, list table
// without "\*", runs as "{\rtlch \ltrch\loch ...}" groups, list text with \u and fallback.
const char* const kLibreOfficeSample = R"({\rtf1\ansi\deff4\adeflang1025
{\fonttbl{\f0\froman\fprq2\fcharset0 Times New Roman;}{\f1\froman\fprq2\fcharset2 Symbol;}
{\f2\fswiss\fprq2\fcharset0 Arial;}{\f3\froman\fprq2\fcharset0 Liberation Serif{\*\falt Times New Roman};}
{\f4\fswiss\fprq2\fcharset0 Liberation Sans{\*\falt Arial};}{\f5\fnil\fprq2\fcharset0 OpenSymbol{\*\falt Arial Unicode MS};}}
{\colortbl;\red0\green0\blue0;\red0\green0\blue128;\red255\green255\blue0;}
{\stylesheet{\s0\snext0\hich\af6\dbch\af7\loch\f3\fs24\lang1031 Normal;}
{\*\cs15\snext15\loch\f5 Bullets;}}
{\*\listtable{\list\listtemplateid1
{\listlevel\levelnfc23\leveljc0\levelstartat1\levelfollow0{\leveltext \'01\u8226 ?;}{\levelnumbers;}\f5\fi-360\li720}
{\listlevel\levelnfc23\leveljc0\levelstartat1\levelfollow0{\leveltext \'01\u9702 ?;}{\levelnumbers;}\f5\fi-360\li1080}\listid1}
{\list\listtemplateid2{\listlevel\levelnfc0\leveljc0\levelstartat1\levelfollow0{\leveltext \'02\'00.;}{\levelnumbers\'01;}\fi-360\li720}\listid2}}
{\listoverridetable{\listoverride\listid1\listoverridecount0\ls1}{\listoverride\listid2\listoverridecount0\ls2}}
{\*\generator LibreOffice/7.4$Linux_X86_64}{\info{\creatim\yr2024\mo3\dy5\hr10\min2}}{\*\userprops}\deftab709
\hyphauto1\viewscale100
{\*\pgdsctbl
{\pgdsc0\pgdscuse451\pgwsxn11906\pghsxn16838\marglsxn1134\margrsxn1134\pgdscnxt0 Default Page Style;}}
\formshade\paperh16838\paperw11906\margl1134\margr1134\margt1134\margb1134\sectd\sbknone\pgndec
{\*\ftnsep\chftnsep}\pgndec\pard\plain \s0\hich\af6\dbch\af7\loch\f3\fs24\lang1031\qc\sa283{\rtlch \ltrch\loch\b\fs32
Titel}
\par \pard\plain \s0\hich\af6\dbch\af7\loch\f3\fs24\lang1031\ls1\ilvl0\li720\ri0\lin720\rin0\fi-360{\listtext\pard\plain \u8226\'95\tab}{\rtlch \ltrch\loch
Punkt }{\rtlch \ltrch\loch\i\cf2\highlight3 kursiv}
\par \pard\plain \s0\hich\af6\dbch\af7\loch\f3\fs24\lang1031\ls1\ilvl1\li1080\ri0\lin1080\rin0\fi-360{\listtext\pard\plain \u9702\'3f\tab}{\rtlch \ltrch\loch
Tiefer}
\par \pard\plain \s0\hich\af6\dbch\af7\loch\f3\fs24\lang1031\ls2\ilvl0\li720\ri0\lin720\rin0\fi-360{\listtext\pard\plain 1.\tab}{\rtlch \ltrch\loch
Nummer}
\par \pard\plain \s0\hich\af6\dbch\af7\loch\f3\fs24\lang1031\qj\sl360\slmult1{\rtlch \ltrch\loch\strike
Ende}{\rtlch \ltrch\loch\super 2}
\par })";

} // namespace

TEST(RtfReader, WordDocument) {
    kvtest::TempDir dir;
    const auto secret = dir.write("secret.txt", "CONFIDENTIAL CONTENT");
    QByteArray rtf(kWordSample);
    rtf.replace("@SECRET@", QByteArray::fromStdString(secret.string()));
    const Read read(rtf);
    ASSERT_TRUE(read.result.ok);
    EXPECT_TRUE(read.result.warnings.isEmpty()) << read.result.warnings.join(u'\n').toStdString();
    // Header, footnote separator, information and data stores show nothing; the field shows its
    // result and the file it names is never read.
    EXPECT_EQ(read.text(), QStringLiteral("Angebot für Anlage\n"
                                          "\u2022\tVerdichter\n"
                                          "\u25E6\tUnterpunkt\n"
                                          "a)\tErstens\n"
                                          "b)\tZweitens\n"
                                          "\u25AA\tQuadrat\n"
                                          "Šą\tRö\t1,5\t“x”— €"));
    EXPECT_EQ(read.block(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(read.charAt(0, 0).fontWeight(), QFont::Bold);
    EXPECT_EQ(read.charAt(0, 0).fontFamilies().toStringList(), QStringList{"Arial"});
    EXPECT_EQ(read.charAt(0, 0).fontPointSize(), 14.0);
    EXPECT_EQ(read.charAt(0, 12).fontWeight(), QFont::Normal);
    EXPECT_EQ(read.charAt(1, 0).foreground().color(), QColor(0, 0, 255));
    EXPECT_TRUE(read.charAt(2, 0).fontItalic());

    const QTextList* bullets = read.block(1).textList();
    ASSERT_NE(bullets, nullptr);
    EXPECT_EQ(bullets->format().style(), QTextListFormat::ListDisc);
    ASSERT_NE(read.block(2).textList(), nullptr);
    EXPECT_EQ(read.block(2).textList()->format().indent(), 2);
    EXPECT_EQ(read.block(3).textList(), read.block(4).textList());
    EXPECT_EQ(read.block(3).textList()->format().style(), QTextListFormat::ListLowerAlpha);
    // Word's text starts at 720 twips: one Qt indent step (600) and 8 pixels of margin.
    EXPECT_DOUBLE_EQ(read.block(1).blockFormat().leftMargin(), 8.0);
    EXPECT_DOUBLE_EQ(read.block(1).blockFormat().textIndent(), 0.0);

    const QList<QTextOption::Tab> tabs = read.block(6).blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 4);
    EXPECT_DOUBLE_EQ(tabs[0].position, 1134 / 15.0);
    EXPECT_EQ(tabs[1].type, QTextOption::RightTab);
    EXPECT_EQ(tabs[2].type, QTextOption::DelimiterTab);
    EXPECT_EQ(tabs[3].type, QTextOption::LeftTab);
    EXPECT_DOUBLE_EQ(read.block(1).blockFormat().lineHeight(), 259 / 2.4);
    EXPECT_EQ(read.document.defaultFont().family(), QStringLiteral("Times New Roman"));
}

TEST(RtfReader, LibreOfficeDocument) {
    const Read read(kLibreOfficeSample);
    ASSERT_TRUE(read.result.ok);
    EXPECT_EQ(read.text(), QStringLiteral("Titel\n\u2022\tPunkt kursiv\n\u25E6\tTiefer\n"
                                          "1.\tNummer\nEnde2"));
    EXPECT_EQ(read.charAt(0, 0).fontPointSize(), 16.0);
    EXPECT_EQ(read.charAt(0, 0).fontFamilies().toStringList(), QStringList{"Liberation Serif"});
    EXPECT_DOUBLE_EQ(read.block(0).blockFormat().bottomMargin(), 283 / 15.0);
    const QTextCharFormat italic = read.charAt(1, 6);
    EXPECT_TRUE(italic.fontItalic());
    EXPECT_EQ(italic.foreground().color(), QColor(0, 0, 128));
    EXPECT_EQ(italic.background().color(), QColor(255, 255, 0));
    EXPECT_EQ(read.block(1).textList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(read.block(2).textList()->format().style(), QTextListFormat::ListCircle);
    EXPECT_EQ(read.block(3).textList()->format().style(), QTextListFormat::ListDecimal);
    EXPECT_TRUE(read.charAt(4, 0).fontStrikeOut());
    EXPECT_EQ(read.charAt(4, 4).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(read.block(4).blockFormat().lineHeightType(), QTextBlockFormat::ProportionalHeight);
    EXPECT_DOUBLE_EQ(read.block(4).blockFormat().lineHeight(), 150.0);
}

TEST(RtfReader, ParagraphNumberingOfOlderWriters) {
    const Read read(
        R"({\rtf1\ansi{\fonttbl{\f0 Arial;}{\f1\fcharset2 Symbol;}{\f2\fcharset2 Wingdings;}}
{\pntext\f1\'b7\tab}{\*\pn\pnlvlblt\pnf1\pnindent360{\pntxtb\'b7}}\fi-360\li360 Eins\par
{\pntext\f1\'b7\tab}{\*\pn\pnlvlblt\pnf1\pnindent360{\pntxtb\'b7}}\fi-360\li360 Zwei\par
\pard Zwischen\par
{\pntext 1.\tab}{\*\pn\pnlvlbody\pndec\pnstart1\pnindent360{\pntxta .}}\fi-360\li360 Erstens\par
{\pntext 2.\tab}{\*\pn\pnlvlbody\pndec\pnstart1\pnindent360{\pntxta .}}\fi-360\li360 Zweitens\par
\pard{\*\pn\pnlvlblt\pnf2{\pntxtb\'a7}}Quadrat\par
\pard{\*\pn\pnlvlbody\pnucrm{\pntxtb (}{\pntxta )}}Roemisch\par})");
    EXPECT_EQ(read.text().toStdString(),
              QStringLiteral("\u2022\tEins\n\u2022\tZwei\nZwischen\n1.\tErstens\n"
                             "2.\tZweitens\n\u25AA\tQuadrat\n(I)\tRoemisch")
                  .toStdString());
    EXPECT_EQ(read.block(0).textList(), read.block(1).textList());
    EXPECT_NE(read.block(3).textList(), read.block(0).textList());
}

TEST(RtfReader, CodePagesAndUnicode) {
    struct Case {
        const char* rtf;
        QString text;
    };
    const Case cases[] = {
        {R"({\rtf1\ansi M\'fcller \'80 \'93x\'94})", QStringLiteral("Müller € “x”")},
        {R"({\rtf1\ansi\ansicpg1251 \'c6\'e8\'e2})", QStringLiteral("Жив")},
        {R"({\rtf1\ansi\ansicpg1250 \'8a\'b9})", QStringLiteral("Šą")},
        {R"({\rtf1\ansi\ansicpg932 \'82\'a0\'82\'a2 x})", QStringLiteral("あい x")},
        {R"({\rtf1\ansi\deff0{\fonttbl{\f0 A;}{\f1\fcharset204 B;}}\f1 \'c6\f0 \'c6})",
         QStringLiteral("ЖÆ")},
        {R"({\rtf1\mac \'8a})", QStringLiteral("ä")},
        {R"({\rtf1\pc \'84})", QStringLiteral("ä")},
        {R"({\rtf1\ansi\ansicpg99999 \'e4})", QStringLiteral("ä")}, // unknown: Windows-1252
        {R"({\rtf1 a\u8364?b\uc2\u20013\'d6\'d0c\uc0\u937 d})", QStringLiteral("a€b中cΩd")},
        {R"({\rtf1 {\uc3\u8364 abc}d\u8364?})", QStringLiteral("€d€")},
        {R"({\rtf1 \u-10179?\u-8704?!})", QStringLiteral("😀!")},
        {R"({\rtf1 \emdash\endash\bullet\lquote\rquote\~\{\}\\})", QStringLiteral("—–•‘’ {}\\")},
    };
    for (const Case& c : cases) {
        const Read read(c.rtf);
        EXPECT_EQ(read.text().toStdString(), c.text.toStdString()) << c.rtf;
    }
}

TEST(RtfReader, SkipsWhatIsNotText) {
    struct Case {
        const char* rtf;
        const char* text;
    };
    const Case cases[] = {
        {R"({\rtf1 A{\pict\wmetafile8\picw10 0102{\*\blipuid 1}ff}B})", "AB"},
        {R"({\rtf1 A{\pict\bin6 }{x\{}}B})", "AB"}, // braces inside binary data
        {R"({\rtf1 A{\object\objemb{\*\objdata 0102}{\result{\pict 01}}}B})", "AB"},
        {R"({\rtf1 A{\*\unknowndest text}{\*\bkmkstart m}B{\*\bkmkend m}})", "AB"},
        {R"({\rtf1 A{\* \unknowndest text}B{\*}C\par D})", "ABC\nD"},
        {R"({\rtf1 A{\footnote\pard note}{\annotation x}B})", "AB"},
        {R"({\rtf1 A{\v hidden}B\v C\v0 D})", "ABD"},
        {R"({\rtf1 A\unknownword12 B\x C})", "ABC"},
        {R"({\rtf1 {\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt Link}} z})", "Link z"},
        {R"({\rtf1 {\field{\*\fldinst{INCLUDEPICTURE "/etc/passwd" \\d}}{\fldrslt}}.})", "."},
        {R"({\rtf1 {\field{\*\fldinst{\field{\*\fldinst X}{\fldrslt inner}}}{\fldrslt outer}}})",
         "outer"},
        {R"({\rtf1 \trowd\cellx1000\cellx2000\pard\intbl A\cell B\cell\row\pard C\par})",
         "A\tB\nC"},
        {R"({\rtf1 A\page B})", "A\nB"},
    };
    for (const Case& c : cases) {
        const Read read(c.rtf);
        EXPECT_EQ(read.text().toStdString(), c.text) << c.rtf;
    }
    const Read pages(R"({\rtf1 A\page B})");
    EXPECT_EQ(pages.block(1).blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
}

TEST(RtfReader, NotRtfLeavesTheDocumentAsItWas) {
    for (const char* input : {"", "plain text", "}{\\rtf1 x}", "\xD0\xCF\x11\xE0"}) {
        QTextDocument document;
        document.setPlainText(QStringLiteral("kept"));
        const RtfReadResult result = RtfReader::read(QByteArray(input), document);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(document.toPlainText(), QStringLiteral("kept"));
    }
    EXPECT_TRUE(RtfReader::isRtf("\xEF\xBB\xBF \r\n{\\rtf1}"));
}
