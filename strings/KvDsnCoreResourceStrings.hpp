// strings/KvDsnCoreResourceStrings.hpp: the package's translatable texts as resource strings,
// public for any package that requires this one. Read a text with System::LoadResString(&RS...).
#pragma once

#include "System.Modules.hpp"

namespace KvDsnCoreResourceStrings {

// Names the About box, binding dialog, list dialog, button and palette texts without holding the
// words themselves. A caller passes a record's address to LoadResString, which fetches the text
// from a module's string table, so the same code can show another language. The number beside a
// declaration is its identifier in that table. Identifiers run upward inside groups of sixteen,
// while the groups themselves run downward, so the numbers jump twice on the way down the list.
KV_EXPORT extern const System::TResStringRec RSAAboutFormCaption;           // 65520
KV_EXPORT extern const System::TResStringRec RSAAboutBoxCompName;           // 65521
KV_EXPORT extern const System::TResStringRec RSAAboutMenuItemName;          // 65522
KV_EXPORT extern const System::TResStringRec RSAAboutBoxVersion;            // 65523
// The dialog test wraps this text at 138 pixels and expects at least three lines, so a much
// shorter wording fails there.
KV_EXPORT extern const System::TResStringRec RSAAboutBoxCopyright;          // 65524
KV_EXPORT extern const System::TResStringRec RSAAboutBoxTitle1;             // 65525
KV_EXPORT extern const System::TResStringRec RSAAboutBoxTitle2;             // 65526
// The English text must hold one CR LF pair: the dialog test looks for it and expects the names on
// two lines.
KV_EXPORT extern const System::TResStringRec RSAAboutBoxLicences;           // 65527
KV_EXPORT extern const System::TResStringRec RSAAboutBoxBuiltFor;           // 65528
KV_EXPORT extern const System::TResStringRec RSAAboutBoxDescription;        // 65529
KV_EXPORT extern const System::TResStringRec RSAAboutBoxPleaseVisit;        // 65530
// The link label hands this text unchanged to the shell as the thing to open, so it must stay a
// complete address with no words around it.
KV_EXPORT extern const System::TResStringRec RSAAboutBoxKivoWebsite;        // 65531
KV_EXPORT extern const System::TResStringRec RSAAboutCreditsCoordinator;    // 65532
KV_EXPORT extern const System::TResStringRec RSAAboutCreditsCoCordinator;   // 65533
KV_EXPORT extern const System::TResStringRec RSAAboutCreditsDocumentation;  // 65534
KV_EXPORT extern const System::TResStringRec RSAAboutCreditsDemos;          // 65535
// The first group, 65520 to 65535, is full, and 65535 is the highest 16-bit identifier. Numbering
// goes on in the group below, 65504 to 65519. Windows string tables store strings in blocks of
// sixteen, so a group fills one block.
KV_EXPORT extern const System::TResStringRec RSAAboutCreditsRetiredPast;    // 65504
KV_EXPORT extern const System::TResStringRec RSAAboutCreditsKivoCrew;       // 65505
KV_EXPORT extern const System::TResStringRec RSAAboutKitchenSink;           // 65506
KV_EXPORT extern const System::TResStringRec RSBindingFormCaption;          // 65507
KV_EXPORT extern const System::TResStringRec RSBindingNewCaption;           // 65508
KV_EXPORT extern const System::TResStringRec RSBindingDeleteCaption;        // 65509
KV_EXPORT extern const System::TResStringRec RSBindingRemoveCaption;        // 65510
KV_EXPORT extern const System::TResStringRec RSBindingLabelBindings;        // 65511
KV_EXPORT extern const System::TResStringRec RSBindingHostnameLabel;        // 65512
KV_EXPORT extern const System::TResStringRec RSBindingPortLabel;            // 65513
KV_EXPORT extern const System::TResStringRec RSBindingIPVerLabel;           // 65514
KV_EXPORT extern const System::TResStringRec RSBindingIPV4Item;             // 65515
KV_EXPORT extern const System::TResStringRec RSBindingIPV6Item;             // 65516
KV_EXPORT extern const System::TResStringRec RSADlgSLMoveUp;                // 65517
KV_EXPORT extern const System::TResStringRec RSADlgSLMoveDown;              // 65518
KV_EXPORT extern const System::TResStringRec RSADlgSLAdd;                   // 65519
// Third group, starting at 65488, which is 65504 less sixteen.
KV_EXPORT extern const System::TResStringRec RSADlgSLRemove;                // 65488
KV_EXPORT extern const System::TResStringRec RSADlgSLCaption;               // 65489
KV_EXPORT extern const System::TResStringRec RSADlgSLAvailable;             // 65490
KV_EXPORT extern const System::TResStringRec RSADlgSLAssigned;              // 65491
KV_EXPORT extern const System::TResStringRec RSADlgSLEditList;              // 65492
KV_EXPORT extern const System::TResStringRec RSBindingAll;                  // 65493
KV_EXPORT extern const System::TResStringRec RSBindingAny;                  // 65494
KV_EXPORT extern const System::TResStringRec RSOk;                          // 65495
KV_EXPORT extern const System::TResStringRec RSCancel;                      // 65496
KV_EXPORT extern const System::TResStringRec RSHelp;                        // 65497
KV_EXPORT extern const System::TResStringRec RSRegKivoClients;              // 65498
KV_EXPORT extern const System::TResStringRec RSRegKivoServers;              // 65499
KV_EXPORT extern const System::TResStringRec RSRegKivoIntercepts;           // 65500
KV_EXPORT extern const System::TResStringRec RSRegKivoIOHandlers;           // 65501
// The last identifier taken here is 65502, one short of the end of its block at 65503.
KV_EXPORT extern const System::TResStringRec RSRegKivoMisc;                 // 65502

}  // namespace KvDsnCoreResourceStrings
