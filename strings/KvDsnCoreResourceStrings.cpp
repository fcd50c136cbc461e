// strings/KvDsnCoreResourceStrings.cpp: each resource string is its identifier in the package's
// string table, looked up through the package's instance handle.
#include "KvDsnCoreResourceStrings.hpp"

#include "SysInit.hpp"

namespace KvDsnCoreResourceStrings {

// Ties each text of the design package to a number in its string table, so the code can name a
// text without holding it. Each record stores the address of HInstance rather than its value, so
// the handle is read when a text is looked up, not when the record is set up. The numbers are
// written out, so reordering the lines changes nothing, but a changed number selects another table
// entry. They come in ascending runs, each starting sixteen below the start of the one before:
// 65520, 65504, 65488.
const System::TResStringRec RSAAboutFormCaption = {&SysInit::HInstance, 65520};
const System::TResStringRec RSAAboutBoxCompName = {&SysInit::HInstance, 65521};
const System::TResStringRec RSAAboutMenuItemName = {&SysInit::HInstance, 65522};
const System::TResStringRec RSAAboutBoxVersion = {&SysInit::HInstance, 65523};
const System::TResStringRec RSAAboutBoxCopyright = {&SysInit::HInstance, 65524};
const System::TResStringRec RSAAboutBoxTitle1 = {&SysInit::HInstance, 65525};
const System::TResStringRec RSAAboutBoxTitle2 = {&SysInit::HInstance, 65526};
const System::TResStringRec RSAAboutBoxLicences = {&SysInit::HInstance, 65527};
const System::TResStringRec RSAAboutBoxBuiltFor = {&SysInit::HInstance, 65528};
const System::TResStringRec RSAAboutBoxDescription = {&SysInit::HInstance, 65529};
const System::TResStringRec RSAAboutBoxPleaseVisit = {&SysInit::HInstance, 65530};
const System::TResStringRec RSAAboutBoxKivoWebsite = {&SysInit::HInstance, 65531};
const System::TResStringRec RSAAboutCreditsCoordinator = {&SysInit::HInstance, 65532};
const System::TResStringRec RSAAboutCreditsCoCordinator = {&SysInit::HInstance, 65533};
const System::TResStringRec RSAAboutCreditsDocumentation = {&SysInit::HInstance, 65534};
// 65535 is the largest 16-bit identifier, so the numbering cannot continue upwards from here.
const System::TResStringRec RSAAboutCreditsDemos = {&SysInit::HInstance, 65535};
// The second run starts here, at 65520 - 16 = 65504, and ends at 65519 with RSADlgSLAdd.
const System::TResStringRec RSAAboutCreditsRetiredPast = {&SysInit::HInstance, 65504};
const System::TResStringRec RSAAboutCreditsKivoCrew = {&SysInit::HInstance, 65505};
const System::TResStringRec RSAAboutKitchenSink = {&SysInit::HInstance, 65506};
const System::TResStringRec RSBindingFormCaption = {&SysInit::HInstance, 65507};
const System::TResStringRec RSBindingNewCaption = {&SysInit::HInstance, 65508};
const System::TResStringRec RSBindingDeleteCaption = {&SysInit::HInstance, 65509};
const System::TResStringRec RSBindingRemoveCaption = {&SysInit::HInstance, 65510};
const System::TResStringRec RSBindingLabelBindings = {&SysInit::HInstance, 65511};
const System::TResStringRec RSBindingHostnameLabel = {&SysInit::HInstance, 65512};
const System::TResStringRec RSBindingPortLabel = {&SysInit::HInstance, 65513};
const System::TResStringRec RSBindingIPVerLabel = {&SysInit::HInstance, 65514};
const System::TResStringRec RSBindingIPV4Item = {&SysInit::HInstance, 65515};
const System::TResStringRec RSBindingIPV6Item = {&SysInit::HInstance, 65516};
const System::TResStringRec RSADlgSLMoveUp = {&SysInit::HInstance, 65517};
const System::TResStringRec RSADlgSLMoveDown = {&SysInit::HInstance, 65518};
const System::TResStringRec RSADlgSLAdd = {&SysInit::HInstance, 65519};
// The third run starts in the middle of the RSADlgSL group: RSADlgSLAdd is 65519, while this
// record is 65488. Code must not assume that records with a common prefix have adjacent numbers.
const System::TResStringRec RSADlgSLRemove = {&SysInit::HInstance, 65488};
const System::TResStringRec RSADlgSLCaption = {&SysInit::HInstance, 65489};
const System::TResStringRec RSADlgSLAvailable = {&SysInit::HInstance, 65490};
const System::TResStringRec RSADlgSLAssigned = {&SysInit::HInstance, 65491};
const System::TResStringRec RSADlgSLEditList = {&SysInit::HInstance, 65492};
// These two stand apart from the other RSBinding records, which occupy 65507 to 65516.
const System::TResStringRec RSBindingAll = {&SysInit::HInstance, 65493};
const System::TResStringRec RSBindingAny = {&SysInit::HInstance, 65494};
const System::TResStringRec RSOk = {&SysInit::HInstance, 65495};
const System::TResStringRec RSCancel = {&SysInit::HInstance, 65496};
const System::TResStringRec RSHelp = {&SysInit::HInstance, 65497};
const System::TResStringRec RSRegKivoClients = {&SysInit::HInstance, 65498};
const System::TResStringRec RSRegKivoServers = {&SysInit::HInstance, 65499};
const System::TResStringRec RSRegKivoIntercepts = {&SysInit::HInstance, 65500};
const System::TResStringRec RSRegKivoIOHandlers = {&SysInit::HInstance, 65501};
// The last run stops one short of sixteen, which leaves 65503 as the only number from 65488 to
// 65535 that no record here uses.
const System::TResStringRec RSRegKivoMisc = {&SysInit::HInstance, 65502};

}  // namespace KvDsnCoreResourceStrings
