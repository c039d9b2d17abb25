#ifndef PROTECAODADOS_H
#define PROTECAODADOS_H

#include <QByteArray>
#include <QString>

// Protection of small secrets for the current user: authenticated encryption
// (libsodium secretbox) with a per-user key kept in a file of mode 0600 in the
// user's configuration folder. The key is created on the first protection.
//
// Protected form: nonce (24 bytes) followed by the sealed bytes (16-byte tag + data).
namespace ProtecaoDados {

// Why an operation failed: an errno-style number and a short reason that never
// carries the secret or the key.
struct Falha {
    int codigo = 0;
    QString motivo;
};

// Key file of the current user.
QString caminhoChave();

// Seals claro; the key file is created when missing. A key file that cannot be
// trusted (not a plain file of this user, open to others, wrong size) is moved
// aside to "<key>.invalida" and replaced by a new key.
bool proteger(const QByteArray& claro, QByteArray* protegido, Falha* falha = nullptr);

// Opens what proteger sealed. Fails when the key file is missing or cannot be
// trusted (nothing is created or moved here) and when the bytes were changed or
// sealed with another key.
bool desproteger(const QByteArray& protegido, QByteArray* claro, Falha* falha = nullptr);

} // namespace ProtecaoDados

#endif // PROTECAODADOS_H
