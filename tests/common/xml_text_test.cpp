/*
 * Feeds short literals to the XML text helpers and compares exact results: escaping and decoding
 * references, cutting out an element by its tag, stripping tags, and converting or dropping the
 * declaration. Blanks and letter case in the literals matter.
 */
#include "common/xml_text.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

TEST(XmlText, ReferencesAreDecodedOnce) {
  EXPECT_EQ(EscapeXml("a<b & 'ç'"), "a&lt;b &amp; &#39;ç&#39;");
  // Decoding is a single pass: the escaped ampersand before lt; becomes an ampersand, and the
  // reference this forms stays text. Unknown names and a lone ampersand are kept.
  EXPECT_EQ(UnescapeXml("Jo&atilde;o &amp;lt; &egrave; &"), "João &lt; &egrave; &");
  EXPECT_EQ(DecodificarConteudoXml(" a&#xA;&#x00E9;&#xE9;&#x80;&amp;#x41; "), "a\néé€&#x41;");
  EXPECT_EQ(DecodificarConteudoXml("<![CDATA[a&amp;b]]>"), "a&amp;b");
  EXPECT_EQ(DecodificarEntidadesHtml("&lt;p&gt; &#65;&#x42;&euro; &bogus; &#; & x"), "<p> AB€ &bogus; &#; & x");
}

TEST(XmlText, AnElementEndsAtItsOwnClosingTag) {
  const struct {
    const char *xml, *tag, *element;
  } cases[] = {
      {"<ICMS><ICMS00>é</ICMS00></ICMS>", "ICMS", "<ICMS><ICMS00>é</ICMS00></ICMS>"},
      {"</a><ab>1</ab><a x='/a'>2</a>", "a", "<a x='/a'>2</a>"},
      {"<a><a>1</a><a /></a><a>2</a>", "a", "<a><a>1</a><a /></a>"},
      {"<nfe:xNome>É</nfe:xNome>", "xNome", "<nfe:xNome>É</nfe:xNome>"},
      {"<a>never closed", "a", ""},
      {":a", "a", ""},
  };
  for (const auto& c : cases) {
    // Nesting counts: in the third case the inner closing tag ends the inner element, the
    // self-closing one needs none, and the next closing tag ends the outer.
    EXPECT_EQ(ExtrairTagXml(c.xml, c.tag, {.include_tags = true, .any_prefix = true}), c.element);
  }
  EXPECT_EQ(ExtrairPrimeiraTagXml({"a", "XNOME"}, "<a> </a><xNome> É </xNome>"), "É");
  EXPECT_EQ(RemoverTags("<p>1 < 2 <b>é</b></p>"), "1 < 2 é");
}

TEST(XmlText, Declarations) {
  const std::string declared = kXmlDeclaration + std::string("<a>é</a>");
  EXPECT_EQ(ConverterXmlParaUTF8("<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE9</a>"), declared);
  EXPECT_EQ(ConverterXmlParaUTF8("<a>é</a>"), declared);
  EXPECT_EQ(InserirDeclaracaoXml(declared), declared);
  EXPECT_EQ(DecodificarXmlUTF8(declared), "<a>é</a>");
}

}  // namespace
}  // namespace zelt
