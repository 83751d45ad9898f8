/*
 * Orders, streams and describes sale information tree nodes by their path text. Read expects the
 * order in which Write puts the fields: the path text, then the name, then the value.
 */
#include "panels/saleinfo/SaleInfoNodeIDClass.h"

#include "common/HostStringConversion.h"
#include "host/core/streams/IPMStream.h"
#include "host/core/strings/PMString.h"

int32 SaleInfoNodeIDClass::Compare(const NodeIDClass* other) const
{
    const auto* node = dynamic_cast<const SaleInfoNodeIDClass*>(other);
    // A node of any other class always compares as greater, so it never compares equal to a sale
    // information node.
    if (node == nullptr) {
        return 1;
    }
    // The raw comparison may return any magnitude, so it is clamped: for example, "a/b" against
    // "a/c" gives -1.
    const int order = mPath.getText().compare(node->mPath.getText());
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

void SaleInfoNodeIDClass::Read(IPMStream* stream)
{
    PMString pathText;
    pathText.ReadWrite(*stream);
    mPath.setPath(ConvertToUtf8String(pathText));
    mName.ReadWrite(*stream);
    mValue.ReadWrite(*stream);
}

void SaleInfoNodeIDClass::Write(IPMStream* stream) const
{
    PMString pathText = ConvertToPMString(mPath.getText());
    pathText.ReadWrite(*stream);
    // Write works on copies because ReadWrite takes a non-const string and Write is const.
    PMString name = mName;
    name.ReadWrite(*stream);
    PMString value = mValue;
    value.ReadWrite(*stream);
}

PMString SaleInfoNodeIDClass::GetDescription() const
{
    return ConvertToPMString(mPath.getText());
}
