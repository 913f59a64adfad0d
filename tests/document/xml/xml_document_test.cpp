/*
 * Checks the XML document wrapper and the functions that turn its nodes into typed values. Most
 * tests parse a literal with Parsed, edit or query the tree through node handles and compare the
 * serialized text, so an edit counts only once it shows in the output. The handles act on the
 * document's own tree, which has to outlive them. The last tests convert node content by a field
 * kind chosen at compile time, and then collect a signature from its elements.
 */
#include "document/xml/xml_document.h"

#include <gtest/gtest.h>

#include "common/exceptions.h"
#include "common/files.h"
#include "document/model/signature.h"
#include "document/xml/node_values.h"
#include "support/errors.h"
#include "support/temp_folder.h"

namespace zelt::test {
namespace {

using enum TZeltTipoCampo;

TZeltXmlDocument Parsed(std::string_view xml) {
  TZeltXmlDocument document;
  document.LoadFromXml(xml);
  return document;
}

TEST(XmlDocument, SavesRealUtf8InEitherStyle) {
  TZeltXmlDocument document("a", "urn:x");
  document.Root().AddChild("b").SetContent("ação");
  document.Root().AddChild("c").SetAttribute("d", "é\"");
  // Appending an empty handle adds nothing: no third child shows up in the saved text.
  document.Root().AppendChild({});
  const TempFolder folder;
  document.SaveToFile(folder / "ação.xml");
  EXPECT_EQ(
      ReadFileBytes(folder / "ação.xml"),
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a xmlns=\"urn:x\">\n  <b>ação</b>\n  <c d=\"é&quot;\"/>\n</a>\n");

  EXPECT_EQ(document.Root().InnerXml(), "<b>ação</b><c d=\"é&quot;\"/>");
  // Assigning the options replaces the defaults, so the indentation goes as well as the
  // declaration, and the empty c gets an end tag.
  document.SaveOptions = kSaveNoDeclaration | kSaveNoEmptyTags;
  EXPECT_EQ(document.Xml(), "<a xmlns=\"urn:x\"><b>ação</b><c d=\"é&quot;\"></c></a>\n");
  document.LoadFromFile(folder / "ação.xml");
  EXPECT_EQ(document.Root().Find("b").Content(), "ação");
}

TEST(XmlDocument, ContentIsEscapedTextUnlessWhollyCdata) {
  // Content passes as CDATA only when the markers enclose all of it; otherwise they are escaped
  // like other text. In the fourth case the inner ]]> would close the section early, so it is
  // split into "a]]" and "><b/>". The length of 6 carries the fifth string past its zero byte;
  // that byte and \x1B become spaces while the tab stays. The last case keeps € but turns 中 into a
  // question mark.
  const std::pair<std::string, std::string> cases[] = {
      {"x<y &amp;", "x&lt;y &amp;amp;"},
      {"<![CDATA[x<é]]>", "<![CDATA[x<é]]>"},
      {"a<![CDATA[x]]>b", "a&lt;![CDATA[x]]&gt;b"},
      {"<![CDATA[a]]><b/>]]>", "<![CDATA[a]]]]><![CDATA[><b/>]]>"},
      {std::string("a\0b\x1B\tc", 6), "a b \tc"},
      {"€ 中", "€ ?"},
  };
  TZeltXmlDocument document;
  for (const auto& [content, xml] : cases) {
    const TZeltXmlNode element = document.CreateElement("a");
    element.SetContent(content);
    EXPECT_EQ(element.InnerXml(), xml);
  }
  const TZeltXmlNode twice = document.CreateElement("a");
  // SetContent adds to the text already there, so two calls give "pãopão" and the CDATA child then
  // contributes its "&".
  twice.SetContent("pão");
  twice.SetContent("pão");
  twice.AppendChild(document.CreateCDATA("&"));
  EXPECT_EQ(twice.Content(), "pãopão&");
}

TEST(XmlDocument, FindsByNameOrLocalName) {
  const TZeltXmlDocument document = Parsed("<a xmlns:p='urn:p'> <p:x>1</p:x><!--x--><x>2</x></a>");
  const TZeltXmlNode root = document.Root();
  // A parsed element is named x, with its prefix held apart, while AddChild keeps "p:x" whole as
  // the name. Find("p:x") therefore passes over the parsed one, and FindAll("x") counts two where
  // FindAllAnyNs counts three.
  const TZeltXmlNode created = root.AddChild("p:x");
  EXPECT_EQ(root.Find("p:x"), created);
  EXPECT_EQ(root.FindAll("x").size(), 2u);
  EXPECT_EQ(root.FindAllAnyNs("x").size(), 3u);
  // The blank before the first element is a child too, which puts the comment at index 2.
  EXPECT_EQ(root.Childrens()[2].NodeType(), TZeltXmlNodeType::ntComment);
  // A failed search gives a null handle that can be searched and read further, ending in empty
  // content. Adding a child to it raises.
  EXPECT_EQ(root.Find("none").FindAnyNs("x").Attribute("y").Content(), "");
  EXPECT_EQ(ErrorOf([&] { root.Find("none").AddChild("x"); }), "XmlNode não pode ser nulo.");
}

// The sanitizers judge the memory.
TEST(XmlDocument, EditsKeepTheTreeWhole) {
  TZeltXmlDocument document = Parsed("<a xmlns:p='urn:p' k='é'><p:b p:n='1'><p:c/></p:b><d/></a>");
  const TZeltXmlNode root = document.Root();
  // Elements and attributes refer to the declaration itself, so renaming it turns p:b, p:n and p:c
  // into q names.
  root.Namespaces()[0].SetPrefixo("q");
  root.Namespaces()[0].SetContent("urn:q");
  root.Attribute("k").SetName("l");
  root.SetAttribute("l", "ã");
  root.Remove(root.Find("d"));
  // ImportXml takes the two elements and drops the bare text between them.
  root.ImportXml("<e>ç</e> texto <f/>");
  EXPECT_EQ(root.OuterXml(), R"(<a xmlns:q="urn:q" l="ã"><q:b q:n="1"><q:c/></q:b><e>ç</e><f/></a>)");
  // Remove accepts direct children; c is a grandchild of the root. The next line would hang the
  // root below its own child and make a cycle.
  EXPECT_EQ(ErrorOf([&] { root.Remove(root.Find("b").Find("c")); }), "Item não se encontra na lista.");
  EXPECT_THROW(root.Find("b").AppendChild(root), EZeltXmlException);

  // The declaration of q sits on the old root, so b must receive its own copy when it moves.
  // Setting the root to itself must not free it.
  document.SetRoot(root.Find("b"));
  document.SetRoot(document.Root());
  EXPECT_EQ(document.Root().OuterXml(), R"(<q:b xmlns:q="urn:q" q:n="1"><q:c/></q:b>)");
  document.Root().Remove(document.Root().Namespaces()[0]);
  EXPECT_EQ(document.Root().OuterXml(), R"(<b n="1"><c/></b>)");
}

TEST(XmlDocument, AnElementDeclaresEachPrefixOnce) {
  const TZeltXmlDocument document = Parsed("<a xmlns='urn:a' xmlns:p='urn:p' xmlns:q='urn:q'><q:b/></a>");
  const TZeltXmlNode root = document.Root();
  const std::vector<TZeltXmlNamespace> declarations = root.Namespaces();
  // Renaming q to p, or p to the empty prefix, collides with a declaration the element already
  // has.
  for (const auto& [declaration, prefix] : {std::pair{declarations[2], "p"}, {declarations[1], ""}}) {
    EXPECT_EQ(ErrorOf([&] { declaration.SetPrefixo(prefix); }), "Erro ao adicionar namespace");
  }
  EXPECT_EQ(ErrorOf([&] { root.SetNamespace("urn:x", "q"); }), "Erro ao adicionar namespace");
  // Setting the prefix a declaration already has is no collision.
  declarations[1].SetPrefixo("p");
  declarations[2].SetPrefixo("r");
  EXPECT_EQ(root.OuterXml(), R"(<a xmlns="urn:a" xmlns:p="urn:p" xmlns:r="urn:q"><r:b/></a>)");
}

TEST(XmlDocument, TextNodesGrowAndMerge) {
  TZeltXmlDocument document = Parsed("<a><b>pão</b><c> de ló</c><![CDATA[x]]></a>");
  const TZeltXmlNode root = document.Root();
  // The moved text lands beside another text and merges with it, leaving c empty for the import
  // below.
  root.Find("b").AppendChild(root.Find("c").Childrens()[0]);
  root.Childrens()[2].SetContent("<é");
  root.Find("c").ImportXml("<d>中</d>");
  EXPECT_EQ(root.InnerXml(), "<b>pão de ló</b><c><d>?</d></c><![CDATA[x<é]]>");
}

TEST(XmlDocument, AWalkEndsOnNullAndStartsAgain) {
  const TZeltXmlDocument document = Parsed("<a xmlns:p='urn:p' xmlns:q='urn:q' k='é' l='ã'><b/><c/></a>");
  const TZeltXmlNode root = document.Root();
  TZeltXmlNode child;
  TZeltXmlAttribute attribute;
  TZeltXmlNamespace declaration;
  // A null handle starts a walk, and the call that finds no more leaves it null again. The second
  // round depends on that.
  for (int round = 0; round < 2; ++round) {
    std::string seen;
    while (root.GetNextChild(child)) seen += child.Name();
    while (root.GetNextAttribute(attribute)) seen += attribute.Content();
    while (root.GetNextNamespace(declaration)) seen += declaration.Prefixo();
    EXPECT_EQ(seen, "bcéãpq");
  }
}

TEST(XmlDocument, ReadsEachEncodingOnce) {
  const std::string latin1 = "<?xml version='1.0' encoding='ISO-8859-1'?>";
  // The second text claims ISO-8859-1 but holds UTF-8 bytes; decoding it by its declaration would
  // turn é into two characters.
  for (const std::string& xml : {latin1 + "<a>\xE9</a>", latin1 + "<a>é</a>", std::string("\xEF\xBB\xBF<a>é</a>")}) {
    EXPECT_EQ(Parsed(xml).Root().Content(), "é");
  }
}

TEST(XmlDocument, ExpandsNoEntityAndSurvivesBadInput) {
  const TempFolder folder;
  TZeltXmlDocument document =
      Parsed("<!DOCTYPE a [<!ENTITY i 'in'><!ENTITY o SYSTEM 'segredo.txt'>]><a>1&i;&o;&i;&amp;&#233;</a>");
  EXPECT_EQ(document.Root().Content(), "1&é");
  // A load that raises must leave the previous tree in place, as the last line checks.
  for (const char* bad : {"", "<a>", "texto", "<a>\xE9</a>"})
    EXPECT_THROW(document.LoadFromXml(bad), EZeltXmlException);
  EXPECT_THROW(document.LoadFromFile(folder / "missing.xml"), EZeltXmlException);
  EXPECT_EQ(document.Root().Content(), "1&é");
}

template <TZeltTipoCampo Kind>
auto Read(const std::string& text, bool implied_decimals = false) {
  // With implied decimals the kind sets the scale: "12500" read as tcDe3 gives 12.5.
  const TZeltXmlDocument document = Parsed("<a>" + text + "</a>");
  document.Root().SetFloatIsIntString(implied_decimals);
  return ObterConteudoNo<Kind>(document.Root());
}

TEST(NodeValues, ConvertByKind) {
  EXPECT_EQ(Read<tcStr>(" pão\n"), "pão");
  // The minus sign is dropped along with the leading zero.
  EXPECT_EQ(Read<tcInt>("-015"), 15);
  // Fifteen digits do not fit 32 bits; the result is 0, not an exception.
  EXPECT_EQ(Read<tcInt>("135260000000001"), 0);
  EXPECT_EQ(Read<tcInt64>("135260000000001"), 135260000000001);
  EXPECT_EQ(Read<tcDe2>("12.50"), 12.5);
  EXPECT_EQ(Read<tcDe3>("12500", true), 12.5);
  // The offset is ignored and the clock time kept as written.
  EXPECT_EQ(Read<tcDatHor>("2026-03-10T14:30:05-03:00"), DateTime(2026, 3, 10, 14, 30, 5));
  EXPECT_EQ(Read<tcDatUSA>("03/10/2026"), DateTime(2026, 3, 10));
  EXPECT_EQ(Read<tcDatBol>("10032026"), DateTime(2026, 3, 10));
  EXPECT_EQ(Read<tcHor>("14:30"), DateTime(2026, 3, 10, 14, 30).Time());
  EXPECT_THROW(Read<tcHorCFe>("2561"), EConvertError);
  EXPECT_TRUE(Read<tcBool>("TRUE"));
  EXPECT_FALSE(Read<tcBool>("1"));
  EXPECT_TRUE(ObterConteudoNo<tcDat>({}).IsZero());
  // A blank CNPJ gives way to the CPF. The temporary document lives until the end of the
  // statement, so the handle stays usable.
  EXPECT_EQ(ObterCNPJCPFNo(Parsed("<a><CNPJ> </CNPJ><CPF>123</CPF></a>").Root()), "123");
}

TEST(NodeValues, ReadASignatureWithAnyPrefixOrMissingPart) {
  TSignature signature{.X509Certificate = "old"};
  LerSignatureNo({}, signature);
  EXPECT_EQ(signature.X509Certificate, "old");
  // A null node left the signature alone, but a real one resets what it lacks: "#a", "d", "v" and
  // an empty certificate join to "#adv".
  LerSignatureNo(
      Parsed("<s:Signature xmlns:s='urn:s'><s:SignedInfo><s:Reference URI=' #a'><s:DigestValue>d</s:DigestValue>"
             "</s:Reference></s:SignedInfo><s:SignatureValue>v</s:SignatureValue></s:Signature>")
          .Root(),
      signature);
  EXPECT_EQ(signature.URI + signature.DigestValue + signature.SignatureValue + signature.X509Certificate, "#adv");
}

}  // namespace
}  // namespace zelt::test
