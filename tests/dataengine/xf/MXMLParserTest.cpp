/*
 * Drives the expat-based XML parser. The parser asks an IDataFactory for one DataObject per
 * element, passes attributes and child objects to the objects' hooks, and hands the finished tree
 * to getDocument. The test types record what happened: Node keeps its attribute arrivals and
 * adopted children and counts live instances, NodeFactory records every tag it is asked for, and
 * dump prints a tree compactly for comparison. Most cases parse the same text from memory and from
 * a stream at several block sizes, so the result must not depend on how the input is split. A
 * failed parse must report the position and the message and leave no Node alive.
 */
#include "dataengine/xf/MXMLParser.h"

#include "dataengine/xf/DataObject.h"
#include "dataengine/xf/IDataFactory.h"
#include "dataengine/xf/TextContents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <istream>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

namespace {

// Adopts every child but one tagged "no" (refused) or "take" (merged) and knows every attribute
// but those named "bad..."; remembers the order in which its attributes arrived and counts live
// instances.
class Node : public XF::DataObject {
public:
    // sLive counts constructions minus destructions, so a test can check that a failed parse or a
    // refusal freed every Node.
    explicit Node(const std::string& tag) : DataObject(tag) { ++sLive; }
    ~Node() override { --sLive; }

    bool onSetAttribute(const std::string& name, const std::string& value) override
    {
        arrivals.push_back(name + "=" + value);
        // rfind at position 0 tests only for the prefix "bad". A false return leaves the attribute
        // stored but traced as invalid, as the refusal test's expected messages show.
        return name.rfind("bad", 0) != 0;
    }

    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override
    {
        // A refused or merged child is left with the caller; only adopted children are moved into
        // children.
        if (child->getTagName() == "no") {
            return XF::kChildRefused;
        }
        if (child->getTagName() == "take") {
            return XF::kChildMerged;
        }
        children.push_back(std::move(child));
        return XF::kChildAdopted;
    }

    static int sLive;
    std::vector<std::string> arrivals;
    std::vector<std::unique_ptr<XF::DataObject>> children;
};

// One count shared by all tests, so each test that checks it relies on earlier trees having been
// freed.
int Node::sLive = 0;

// Makes a Node for every name but "skip" (null), and remembers what it was asked for.
class NodeFactory : public XF::IDataFactory {
public:
    // The tag is recorded before anything is decided, so "skip" appears in asked even though
    // nothing is made for it.
    std::unique_ptr<XF::DataObject> create(const std::string& tag) override
    {
        asked.push_back(tag);
        // onCreate runs in the middle of a parse, which lets a test observe the parser's state or
        // start a nested parse.
        if (onCreate) {
            onCreate(tag);
        }
        // A null result makes the parser pass over this element and everything inside it.
        if (tag == "skip") {
            return nullptr;
        }
        return std::make_unique<Node>(tag);
    }

    std::vector<std::string> asked;
    std::function<void(const std::string&)> onCreate;
};

struct ParseRow {
    const char* name;
    std::string xml;
    std::string expected;
};

}  // namespace

// a[x=1](b "text") for a Node a with attribute x holding a Node b and a text node.
static std::string dump(const XF::DataObject& object)
{
    // A text node prints quoted; any other object must be a Node, or the cast to a reference
    // throws std::bad_cast.
    if (const auto* text = dynamic_cast<const XF::TextContents*>(&object)) {
        return "\"" + text->getText() + "\"";
    }
    const auto& node = dynamic_cast<const Node&>(object);
    std::string out = node.getTagName();
    // Attributes print in arrival order, so the dump also checks the order in which the parser
    // delivered them.
    for (std::size_t i = 0; i < node.arrivals.size(); ++i) {
        out += (i == 0 ? "[" : ",") + node.arrivals[i];
    }
    // The brackets and parentheses are left out when empty, so a bare element prints as its tag
    // alone.
    out += node.arrivals.empty() ? "" : "]";
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        out += (i == 0 ? "(" : " ") + dump(*node.children[i]);
    }
    out += node.children.empty() ? "" : ")";
    return out;
}

// Parses the text as given to the constructor, or read from a stream.
static bool parseFrom(XF::MXMLParser& parser, const std::string& xml, bool fromStream)
{
    if (!fromStream) {
        // parse reads the text given to the constructor and parseStream reads the stream, so for
        // the stream path the constructor gets an empty text.
        return parser.parse();
    }
    std::istringstream in(xml);
    return parser.parseStream(in);
}

// The dump of the document's children, or "error: " and the parser's error text.
static std::string parseToDump(const std::string& xml, std::size_t blockSize,
                               bool fromStream = false)
{
    NodeFactory factory;
    // With an empty constructor text the stream is the only input.
    XF::MXMLParser parser(fromStream ? std::string() : xml, &factory);
    parser.setBlockSize(blockSize);
    if (!parseFrom(parser, xml, fromStream)) {
        return "error: " + parser.getErrorText();
    }
    const std::unique_ptr<XF::DataObject> root = parser.getDocument();
    const std::string whole = dump(*root);
    // The root prints as _ROOT(...). Cutting up to the first '(' and dropping the last character
    // leaves the children: "_ROOT(a(c))" has '(' at 5 and 11 characters, giving substr(6, 4) =
    // "a(c)".
    const std::size_t open = whole.find('(');
    if (open == std::string::npos) {
        return std::string();
    }
    return whole.substr(open + 1, whole.size() - open - 2);
}

TEST(MXMLParser, BuildsTheTreeByTheParseRulesWhateverTheBlockSize)
{
    const std::string longRun(5000, 'x');
    // More attribute names than the parser keeps at hand, in two orders and two lengths.
    std::string manyNames = "<a>";
    // Each b gets 80 attributes, the pairs n and name for 0 to 39, ascending in the first element
    // and descending in the second.
    std::string manyNamesDump = "a(";
    for (const bool reversed : {false, true}) {
        manyNames += "<b";
        manyNamesDump += reversed ? " b[" : "b[";
        for (int i = 0; i < 40; ++i) {
            const std::string n = std::to_string(reversed ? 39 - i : i);
            manyNames += " n" + n + "=\"" + n + "\" name" + n + "=\"v\"";
            manyNamesDump += (i == 0 ? "n" : ",n") + n + "=" + n + ",name" + n + "=v";
        }
        manyNames += "/>";
        manyNamesDump += "]";
    }
    manyNames += "</a>";
    manyNamesDump += ")";
    // Character data is joined into one run before it becomes a text node. A run that is all
    // whitespace makes no node, even when written as references, while the blanks around real text
    // are kept.
    const ParseRow rows[] = {
        {"many attribute names", manyNames, manyNamesDump},
        {"attributes in document order", R"(<a z="1" y="2" x="3"/>)", "a[z=1,y=2,x=3]"},
        {"entities unescaped", R"(<a t="AT&amp;T &lt;&#65;&#x42;&quot;">x &amp; y&gt;</a>)",
         R"(a[t=AT&T <AB"]("x & y>"))"},
        {"meta data skipped",
         "<?xml version=\"1.0\"?><!DOCTYPE a><!--c--><a><?pi x?><!--c--><![CDATA[<b/>t]]></a>",
         "a"},
        {"whitespace between elements", "<a>\n  <b/>\r\n\t<c/>  </a>", "a(b c)"},
        {"blanks around text kept", "<a>  x  </a>", "a(\"  x  \")"},
        {"mixed content in order", "<a>x<b>y</b>z</a>", "a(\"x\" b(\"y\") \"z\")"},
        // expat hands this run over in pieces: at the line break and around each reference.
        {"one run of character data", "<a>one\ntwo&amp;three&#10;four</a>",
         "a(\"one\ntwo&three\nfour\")"},
        {"run judged whole, not piece by piece", "<a>  &#65;  </a>", "a(\"  A  \")"},
        {"whitespace made of references", "<a> &#32;&#9; </a>", "a"},
        {"long run", "<a>" + longRun + "</a>", "a(\"" + longRun + "\")"},
        {"markup ends a run", "<a>x<!--c-->y</a>", "a(\"x\" \"y\")"},
        {"internal entity expanded", "<!DOCTYPE a [<!ENTITY e \"ee\">]><a>x&e;y</a>",
         "a(\"xeey\")"},
        {"defaulted attribute not reported",
         "<!DOCTYPE a [<!ATTLIST a d CDATA \"dflt\">]><a s=\"1\"/>", "a[s=1]"},
        {"text up to the first zero byte", std::string("<a/>\0junk", 9), "a"},
        {"encoding declaration honoured",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>caf\xe9</a>", "a(\"caf\xc3\xa9\")"},
    };
    for (const ParseRow& row : rows) {
        for (const bool fromStream : {false, true}) {
            // The small block sizes split tokens and references across feeds, and every
            // combination must give the same dump.
            for (const std::size_t blockSize : {0, 1, 2, 3}) {
                SCOPED_TRACE(std::string(row.name) + (fromStream ? ", from a stream" : "") +
                             ", block size " + std::to_string(blockSize));
                EXPECT_EQ(parseToDump(row.xml, blockSize, fromStream), row.expected);
            }
        }
    }
}

TEST(MXMLParser, AsksTheFactoryForTheRootFirstAndSkipsWhatItDoesNotMake)
{
    NodeFactory factory;
    XF::MXMLParser parser("<a><skip k=\"1\"><b/>text</skip><c/></a>", &factory);
    ASSERT_TRUE(parser.parse());
    const std::unique_ptr<XF::DataObject> root = parser.getDocument();
    // _ROOT is asked for first and becomes the document. Once skip gets null, its child b and its
    // text are never offered to the factory.
    EXPECT_EQ(dump(*root), "_ROOT(a(c))");
    EXPECT_EQ(factory.asked, (std::vector<std::string>{"_ROOT", "a", "skip", "c"}));
    // getDocument hands the tree over once; a second call returns null.
    EXPECT_EQ(parser.getDocument(), nullptr);
}

TEST(MXMLParser, RefusedElementIsDeletedWithItsSubtreeAndMessages)
{
    NodeFactory factory;
    XF::MXMLParser parser(R"(<a><no bad="1"><b bad="2"/></no><c bad="3"/></a>)", &factory);
    ASSERT_TRUE(parser.parse());
    const std::unique_ptr<XF::DataObject> root = parser.getDocument();
    // The refused no is deleted with its child b, leaving _ROOT, a and c, hence three live Nodes.
    EXPECT_EQ(dump(*root), "_ROOT(a(c[bad=3]))");
    EXPECT_EQ(Node::sLive, 3);
    // Messages gather in the document's tracer, marked with the tag of the object that refused.
    // The messages raised inside the deleted subtree are gone with it.
    const std::vector<XF::TracerMessage> expected{
        {"a", XF::kTraceInvalidChildNode, "Invalid child node:no"},
        {"c", XF::kTraceInvalidAttribute, "Invalid attribute:bad=3"},
    };
    EXPECT_EQ(root->getTracer().getMessages(), expected);
    const auto& a = dynamic_cast<const Node&>(*dynamic_cast<const Node&>(*root).children[0]);
    EXPECT_TRUE(a.getTracer().getMessages().empty());
}

// The place of the first refusal that reaches the document's tracer: a refusal inside an object
// that no parent adopted is deleted with it and does not count.
TEST(MXMLParser, KeepsThePlaceOfTheFirstRefusalInTheTree)
{
    struct Row {
        const char* name;
        std::string xml;
        unsigned long line;
        unsigned long column;
    };
    const Row rows[] = {
        {"no refusal", "<a><b/></a>", 0, 0},
        {"first of two", "<a>\n  <b/><no/>\n<no/></a>", 2, 7},
        {"refusal below a merged child", "<a><take>\n<no/></take>\n  <no/></a>", 3, 3},
        {"refusal at the document", "<no/>", 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NodeFactory factory;
        XF::MXMLParser parser(row.xml, &factory);
        ASSERT_TRUE(parser.parse());
        EXPECT_EQ(parser.getRefusalLine(), row.line);
        EXPECT_EQ(parser.getRefusalColumn(), row.column);
    }
}

TEST(MXMLParser, FailedParseReportsExpatErrorAndFreesEverythingBuilt)
{
    const ParseRow rows[] = {
        {"mismatched tag", "<a>\n<b x=\"1\"><c/></a>", "line 2, column 16: mismatched tag"},
        {"unclosed document", "<a><b>text<no><d/>", "line 1, column 19: no element found"},
        {"empty text", "", "line 1, column 1: no element found"},
        {"undefined entity", "<a><b/>&nope;</a>", "line 1, column 8: undefined entity"},
        {"zero byte cuts the text", std::string("<a>\0</a>", 8),
         "line 1, column 4: no element found"},
        {"second document element", "<a/><b/>", "line 1, column 5: junk after document element"},
        // A repeated attribute fails the document; the object never sees the second value.
        {"repeated attribute", "<a><b x=\"1\" y=\"2\" x=\"3\"/></a>",
         "line 1, column 19: duplicate attribute"},
        // The first zero byte of UTF-16 ends the text right after the first "<".
        {"UTF-16 text", std::string("\xff\xfe<\0a\0/\0>\0", 10),
         "line 1, column 2: unclosed token"},
    };
    for (const ParseRow& row : rows) {
        for (const bool fromStream : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (fromStream ? ", from a stream" : ""));
            NodeFactory factory;
            XF::MXMLParser parser(fromStream ? std::string() : row.xml, &factory);
            EXPECT_FALSE(parseFrom(parser, row.xml, fromStream));
            EXPECT_EQ(parser.getErrorText(), row.expected);
            EXPECT_EQ(parser.getDocument(), nullptr);
            // Everything built before the error is freed, including elements that had already been
            // adopted.
            EXPECT_EQ(Node::sLive, 0);
        }
    }
}

namespace {

// Hands out its text, then fails as a device that cannot be read any further.
class FailingBuffer : public std::streambuf {
public:
    // setg exposes the whole text at once, so the first read past its end calls underflow, which
    // throws as a failing device would.
    explicit FailingBuffer(std::string text) : mText(std::move(text))
    {
        setg(mText.data(), mText.data(), mText.data() + mText.size());
    }

protected:
    int_type underflow() override { throw std::ios_base::failure("device gone"); }

private:
    std::string mText;
};

}  // namespace

TEST(MXMLParser, StreamThatCannotBeReadFailsAndFreesEverythingBuilt)
{
    NodeFactory factory;
    XF::MXMLParser parser(std::string(), &factory);
    // Small blocks make the parser create some elements before it reaches the end of the buffer.
    parser.setBlockSize(4);
    FailingBuffer buffer("<a><b/><c>text");
    std::istream in(&buffer);
    EXPECT_FALSE(parser.parseStream(in));
    // The exception from the stream turns into a failed parse with the text "read error".
    EXPECT_EQ(parser.getErrorText(), "read error");
    EXPECT_EQ(parser.getDocument(), nullptr);
    EXPECT_GE(factory.asked.size(), 2u);  // some elements were built before the failure
    EXPECT_EQ(Node::sLive, 0);
}

TEST(MXMLParser, EntityExpansionBombIsStopped)
{
    // e0 has 10 characters and each level repeats the one below ten times, so e9 would expand to
    // 10^10 characters. The error text names amplification.
    std::string dtd = "<!DOCTYPE a [<!ENTITY e0 \"0123456789\">";
    for (int level = 1; level <= 9; ++level) {
        dtd += "<!ENTITY e" + std::to_string(level) + " \"";
        for (int copy = 0; copy < 10; ++copy) {
            dtd += "&e" + std::to_string(level - 1) + ";";
        }
        dtd += "\">";
    }
    NodeFactory factory;
    XF::MXMLParser parser(dtd + "]><a>&e9;</a>", &factory);
    EXPECT_FALSE(parser.parse());
    EXPECT_NE(parser.getErrorText().find("amplification"), std::string::npos);
    EXPECT_EQ(Node::sLive, 0);
}

TEST(MXMLParser, NeverLoadsExternalEntities)
{
    const std::filesystem::path secret =
        std::filesystem::temp_directory_path() / "mxmlparser-external-entity.txt";
    // The file exists, so the empty expansion in "xy" shows that the entity was never loaded, not
    // merely that the file was missing.
    std::ofstream(secret) << "SECRET";
    const std::string xml =
        "<!DOCTYPE a [<!ENTITY ext SYSTEM \"file://" + secret.string() + "\">]><a>x&ext;y</a>";
    EXPECT_EQ(parseToDump(xml, 0), "a(\"xy\")");
    std::filesystem::remove(secret);
}

TEST(MXMLParser, EachParseUsesItsOwnFactoryAndClearsTheCurrentOneAfterwards)
{
    NodeFactory first;
    NodeFactory second;
    XF::MXMLParser firstParser("<a/>", &first);
    XF::MXMLParser secondParser("<b/>", &second);
    const XF::IDataFactory* seenDuringParse = nullptr;
    // The hook reads the current factory while first is creating an object, which shows it is set
    // for the whole parse.
    first.onCreate = [&](const std::string&) {
        seenDuringParse = XF::MXMLParser::getCurrentFactory();
    };

    ASSERT_TRUE(firstParser.parse());
    EXPECT_EQ(seenDuringParse, &first);
    EXPECT_EQ(first.asked, (std::vector<std::string>{"_ROOT", "a"}));
    EXPECT_TRUE(second.asked.empty());
    // Afterwards it is null, both after a successful parse and after a failed one.
    EXPECT_EQ(XF::MXMLParser::getCurrentFactory(), nullptr);

    XF::MXMLParser broken("<a>", &first);
    EXPECT_FALSE(broken.parse());
    EXPECT_EQ(XF::MXMLParser::getCurrentFactory(), nullptr);
}

TEST(MXMLParser, ParseStartedFromAFactoryLeavesTheOuterParseItsFactory)
{
    NodeFactory outer;
    NodeFactory inner;
    std::string innerTree;
    outer.onCreate = [&](const std::string& tag) {
        if (tag != "a") {
            return;
        }
        // A parse started inside the outer factory's create runs with its own factory. The outer
        // parse then continues with outer and still asks for b.
        XF::MXMLParser nested("<x><y/></x>", &inner);
        ASSERT_TRUE(nested.parse());
        innerTree = dump(*nested.getDocument());
    };
    XF::MXMLParser parser("<a><b/></a>", &outer);
    ASSERT_TRUE(parser.parse());
    EXPECT_EQ(innerTree, "_ROOT(x(y))");
    EXPECT_EQ(dump(*parser.getDocument()), "_ROOT(a(b))");
    EXPECT_EQ(outer.asked, (std::vector<std::string>{"_ROOT", "a", "b"}));
}

TEST(MXMLParser, WithoutFactoryParsesButBuildsNothing)
{
    // With no factory the text is still checked and errors are still reported, but there is no
    // tree to hand over.
    XF::MXMLParser parser("<a><b/></a>", nullptr);
    EXPECT_TRUE(parser.parse());
    EXPECT_EQ(parser.getDocument(), nullptr);
    XF::MXMLParser broken("<a><b></a>", nullptr);
    EXPECT_FALSE(broken.parse());
    EXPECT_EQ(broken.getErrorText(), "line 1, column 9: mismatched tag");
}

// A stream longer than the limit fails the parse once the limit is passed, whatever the block
// size, and frees everything built; one within the limit parses.
TEST(MXMLParser, AStreamOverItsLimitFailsAndFreesEverythingBuilt)
{
    const std::string xml = "<a><b/><c>text</c></a>";
    for (const std::size_t blockSize : {std::size_t{3}, std::size_t{0}}) {
        SCOPED_TRACE(blockSize);
        // The text is 22 bytes: a limit of 10 is passed partway through, and a limit equal to the
        // size is within bounds, so the bound is inclusive.
        for (const std::uint64_t limit : {std::uint64_t{10}, std::uint64_t{xml.size()}}) {
            NodeFactory factory;
            XF::MXMLParser parser(std::string(), &factory);
            parser.setBlockSize(blockSize);
            parser.setStreamLimit(limit);
            std::istringstream in(xml);
            const bool within = limit >= xml.size();
            EXPECT_EQ(parser.parseStream(in), within);
            EXPECT_EQ(parser.getErrorText(),
                      within ? ""
                             : "it is too large: more than " + std::to_string(limit) + " bytes");
            (void)parser.getDocument();
            EXPECT_EQ(Node::sLive, 0);
        }
    }
}

namespace {

// A stream over a text that records the size of every read asked of it.
class CountingReads : public std::streambuf {
public:
    explicit CountingReads(std::string text) : mText(std::move(text)) {}

    std::vector<std::size_t> sizes;

protected:
    // Block reads arrive here and each requested size is recorded; underflow only peeks at the
    // next byte without moving past it.
    std::streamsize xsgetn(char* bytes, std::streamsize count) override
    {
        sizes.push_back(static_cast<std::size_t>(count));
        // It copies at most what is left, so a read near the end returns fewer bytes, and zero
        // once the text is used up.
        const std::size_t length = std::min(static_cast<std::size_t>(count), mText.size() - mAt);
        mText.copy(bytes, length, mAt);
        mAt += length;
        return static_cast<std::streamsize>(length);
    }
    int_type underflow() override
    {
        return mAt < mText.size() ? traits_type::to_int_type(mText[mAt]) : traits_type::eof();
    }

private:
    std::string mText;
    std::size_t mAt = 0;
};

}  // namespace

// One token longer than a block (a long attribute value, a long comment) is read in blocks that
// double while no call-back comes, so its reads grow with the logarithm of its length, never
// with the length itself: expat scans an unfinished token again from its start with every block.
// After it the blocks are small again.
TEST(MXMLParser, AStreamedTokenLongerThanABlockIsReadInDoublingBlocks)
{
    constexpr std::size_t kBlock = 1024;
    constexpr std::size_t kLength = std::size_t{1} << 20;
    const std::string value(kLength, 'v');
    const std::string after = "<b/><b/><b/>";
    struct Row {
        const char* name;
        std::string xml;
    };
    const Row rows[] = {
        {"an attribute value", "<a v=\"" + value + "\">" + after + "</a>"},
        {"a comment", "<a><!--" + value + "-->" + after + "</a>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NodeFactory factory;
        XF::MXMLParser parser(std::string(), &factory);
        parser.setBlockSize(kBlock);
        CountingReads reads(row.xml);
        std::istream in(&reads);
        ASSERT_TRUE(parser.parseStream(in)) << parser.getErrorText();
        // 1 KiB doubled to 1 MiB is 11 blocks; a few more begin and end the text.
        EXPECT_LE(reads.sizes.size(), 16u);
        std::size_t largest = 0;
        for (const std::size_t size : reads.sizes) {
            largest = std::max(largest, size);
        }
        // No read asks for more than twice the token's length, so the doubling stops once the
        // token fits.
        EXPECT_LE(largest, 2 * kLength);
        // The first read is exactly one block, so the doubling starts from the block size that was
        // set.
        EXPECT_EQ(reads.sizes.front(), kBlock);
    }
}

TEST(MXMLParser, AnElementOfManyAttributesStoresEachInDocumentOrder)
{
    constexpr int kAttributes = 3000;
    std::string xml = "<a><b";
    std::string arrivals;
    // The names run from n3000 down to n1, so the order of arrival differs from the order of names
    // sorted as text.
    for (int i = kAttributes; i > 0; --i) {
        xml += " n" + std::to_string(i) + "=\"" + std::to_string(i * 2) + "\"";
        arrivals +=
            (i == kAttributes ? "" : ",") + ("n" + std::to_string(i)) + "=" + std::to_string(i * 2);
    }
    xml += "/></a>";
    NodeFactory factory;
    XF::MXMLParser parser(xml, &factory);
    ASSERT_TRUE(parser.parse()) << parser.getErrorText();
    const std::unique_ptr<XF::DataObject> root = parser.getDocument();
    ASSERT_EQ(dump(*root).substr(0, 10), "_ROOT(a(b[");
    const auto& a = dynamic_cast<const Node&>(*dynamic_cast<const Node&>(*root).children[0]);
    const auto& b = dynamic_cast<const Node&>(*a.children[0]);
    std::string seen;
    for (const std::string& arrival : b.arrivals) {
        seen += (seen.empty() ? "" : ",") + arrival;
    }
    EXPECT_EQ(seen, arrivals);
    // Every value can be found by its name afterwards.
    for (int i = 1; i <= kAttributes; ++i) {
        ASSERT_EQ(b.getAttribute("n" + std::to_string(i)), std::to_string(i * 2)) << i;
    }
    // All 3000 attributes are stored, none lost or merged.
    EXPECT_EQ(b.getAttributes().size(), static_cast<std::size_t>(kAttributes));
}
