#ifndef PROXYCRYPTO_H
#define PROXYCRYPTO_H

#include <QString>

// The proxy password as kept under janProxy/senhaEnc: protected for the current
// user (platform/protecaodados) and Base64-encoded. Neither operation touches the
// settings store; a failure is a warning and an empty result.
namespace ProxyCrypto {

// Empty for an empty password or when protection failed.
QString criptografarSenha(const QString& senha);

// Empty for an empty text, a text that decodes to nothing, or a value that cannot
// be unprotected (changed, foreign, or key missing or untrusted).
QString descriptografarSenha(const QString& senhaEnc);

} // namespace ProxyCrypto

#endif // PROXYCRYPTO_H
