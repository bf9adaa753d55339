/*
 * Holds the account set-up's wording as constants, apart from the code that picks between them.
 * The longer texts separate their paragraphs with CR LF pairs. Several texts write out the web or
 * e-mail address, and two repeat the 48-hour limit, so a change to one of these facts has to be
 * made in each text that names it.
 */
#pragma once
// The texts of the account set-up: the long explanations its dialogs show,
// the boxes' captions, and the maker's addresses they name.

namespace AccountTexts {

// CAccountSetup::ShowMessage puts this title on the reminder, the confirmation and the skip
// question.
constexpr const char* kSetupCaption = "Quazel Account Setup";
// The caption of ShowAccountBox and of the box that reports a failed save.
constexpr const char* kCaption = "Quazel";
// kNotVerifiedBox spells this address out itself and does not follow a change here.
constexpr const char* kWebAddress = "www.quazel.com";
// Also written out in kConfirmationSent, kNotVerified and kPasswordSent.
constexpr const char* kSupportEmail = "support@quazel.com";

// Shown by the account choice.
constexpr const char* kAccountChoice =
    "To fully utilize your new software, including data subscriptions and Internet updating, you'll need a Quazel "
    "Account.  If you do not have a Quazel account, please click on Create New Account to begin.  If you already have "
    "a Quazel Account, enter your email address and password, and then click Use Existing Account.  If you do not want "
    "to create a Quazel Account you can click Skip Account Setup.\r\n\r\nNOTE:  An Internet connection is required to "
    "create or use an existing account.";
// Step 3, after a new account was created.
constexpr const char* kConfirmationSent =
    "A confirmation email has been sent to the email address you provided.\r\n\r\nPlease follow the instructions in "
    "that email within 48 hours to verify your email address.  Please make sure that your spam filter lets email from "
    "support@quazel.com through.  Program updates and navigation data subscriptions can not be downloaded until your "
    "email address has been verified.";
// Step 0, for an account that is known but not verified.
constexpr const char* kNotVerified =
    "You have not verified your email address!\r\n\r\nPlease follow the instructions in the verification email we "
    "sent you within 48 hours.  Please make sure that your spam filter lets email from support@quazel.com through.  "
    "Program updates and navigation data subscriptions can not be downloaded until your email address has been "
    "verified.\r\n\r\nIf you need to start a new account or use a different account, please click on Account Setup "
    "below.";
// Step 4, the skip question.
constexpr const char* kSkipQuestion =
    "Are you sure you want to skip setting up an account?\r\n\r\nWith a free Quazel Account you can download add-on "
    "data, purchase and download navigation data subscriptions, and receive program updates over the Internet.\r\n\r\n"
    "Press [No] to return to Account Setup.";
// One text covers both a wrong e-mail and password pair and a missing connection, so it asks the
// user to check both.
constexpr const char* kNotVerifiedBox =
    "Quazel was unable to verify your account information.  Please check your email address and password "
    "combination and ensure that your are connected to the Internet.  If you have forgotten your account information "
    "please visit www.quazel.com to retrieve it.";
// This claims success, unlike the next two texts, which both state that no password was sent.
constexpr const char* kPasswordSent =
    "Your Quazel password has been sent to your email address.  Please check for an email from support@quazel.com.";
// For an answer that cannot be read as a reply to the request, which leaves open whether the
// account exists.
constexpr const char* kPasswordNotAsked =
    "The Quazel account server's answer was not a reply to the password request: no password was sent.  Please "
    "check your Internet connection and try again.";
// Here the server did answer, so the advice is to check the address or create an account, not to
// check the connection.
constexpr const char* kNoAccountForPassword =
    "The Quazel account server has no account for this email address: no password was sent.  Please check the "
    "address, or click Create New Account to make one.";
// CAccountSetup::Save shows this when its save function returns false.
constexpr const char* kNotSaved =
    "Quazel could not save your account information.  Please check that its settings folder can be written to and "
    "has free space, then enter your account again.";
// The waiting line while the server is asked.
constexpr const char* kLookingUp = "Looking up your account on the Quazel server...";
// The waiting line for the password request.
constexpr const char* kAskingForPassword = "Asking the Quazel server to send your password...";
// The waiting line while a new account is being created.
constexpr const char* kCreating = "Creating your account on the Quazel server...";

} // namespace AccountTexts
