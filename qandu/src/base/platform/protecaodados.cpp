#include "platform/protecaodados.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sodium.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ProtecaoDados {

namespace {

constexpr size_t TAM_CHAVE = crypto_secretbox_KEYBYTES;
constexpr size_t TAM_NONCE = crypto_secretbox_NONCEBYTES;
constexpr size_t TAM_TAG = crypto_secretbox_MACBYTES;

enum class Estado { Ok, Ausente, Invalida, Erro };

// Key bytes that are wiped when they go out of scope.
struct Chave {
    unsigned char bytes[TAM_CHAVE];
    Chave() { sodium_memzero(bytes, sizeof bytes); }
    ~Chave() { sodium_memzero(bytes, sizeof bytes); }
    Chave(const Chave&) = delete;
    Chave& operator=(const Chave&) = delete;
};

bool falhar(Falha* falha, int codigo, const QString& motivo)
{
    if (falha) {
        falha->codigo = codigo;
        falha->motivo = motivo;
    }
    return false;
}

Estado falharCom(Estado estado, Falha* falha, int codigo, const QString& motivo)
{
    falhar(falha, codigo, motivo);
    return estado;
}

bool iniciarSodium(Falha* falha)
{
    if (sodium_init() < 0)
        return falhar(falha, EIO, QStringLiteral("libsodium não iniciou"));
    return true;
}

bool lerTudo(int fd, unsigned char* destino, size_t tamanho)
{
    size_t lido = 0;
    while (lido < tamanho) {
        const ssize_t n = ::read(fd, destino + lido, tamanho - lido);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        lido += static_cast<size_t>(n);
    }
    return true;
}

bool escreverTudo(int fd, const unsigned char* origem, size_t tamanho)
{
    size_t escrito = 0;
    while (escrito < tamanho) {
        const ssize_t n = ::write(fd, origem + escrito, tamanho - escrito);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        escrito += static_cast<size_t>(n);
    }
    return true;
}

// Reads the key when the file is a plain file of this user, closed to others
// and of the right size.
Estado lerChave(const QByteArray& caminho, Chave* chave, Falha* falha)
{
    const int fd = ::open(caminho.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        if (e == ENOENT)
            return falharCom(Estado::Ausente, falha, ENOENT, QStringLiteral("arquivo de chave ausente"));
        return falharCom(Estado::Erro, falha, e, QStringLiteral("arquivo de chave não abre"));
    }
    struct stat st;
    Estado estado = Estado::Ok;
    if (::fstat(fd, &st) != 0) {
        falhar(falha, errno, QStringLiteral("arquivo de chave sem informações"));
        estado = Estado::Erro;
    } else if (!S_ISREG(st.st_mode)) {
        falhar(falha, EINVAL, QStringLiteral("arquivo de chave não é um arquivo comum"));
        estado = Estado::Invalida;
    } else if (st.st_uid != ::geteuid()) {
        falhar(falha, EPERM, QStringLiteral("arquivo de chave de outro usuário"));
        estado = Estado::Invalida;
    } else if ((st.st_mode & 077) != 0) {
        falhar(falha, EACCES, QStringLiteral("arquivo de chave aberto a outros usuários (modo %1)")
                                  .arg(st.st_mode & 0777, 4, 8, QLatin1Char('0')));
        estado = Estado::Invalida;
    } else if (st.st_size != static_cast<off_t>(TAM_CHAVE)) {
        falhar(falha, EINVAL, QStringLiteral("arquivo de chave com tamanho %1").arg(st.st_size));
        estado = Estado::Invalida;
    } else if (!lerTudo(fd, chave->bytes, TAM_CHAVE)) {
        falhar(falha, EIO, QStringLiteral("arquivo de chave não foi lido"));
        estado = Estado::Erro;
    }
    ::close(fd);
    return estado;
}

// Moves an untrusted key file aside, closing it to others first.
bool afastarChave(const QByteArray& caminho, Falha* falha)
{
    const int fd = ::open(caminho.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::fchmod(fd, 0600);
        ::close(fd);
    }
    const QByteArray destino = caminho + ".invalida";
    if (::rename(caminho.constData(), destino.constData()) != 0)
        return falhar(falha, errno, QStringLiteral("arquivo de chave inválido não pôde ser afastado"));
    return true;
}

// Writes a new random key through a temporary file of mode 0600 and links it in
// place, so a concurrent creator or a crash never leaves a partial key file.
Estado criarChave(const QByteArray& caminho, Chave* chave, Falha* falha)
{
    const QString pasta = QFileInfo(QFile::decodeName(caminho)).absolutePath();
    if (!QDir().mkpath(pasta))
        return falharCom(Estado::Erro, falha, errno ? errno : EACCES,
                         QStringLiteral("pasta de configuração não foi criada"));

    randombytes_buf(chave->bytes, TAM_CHAVE);
    QByteArray modelo = caminho + ".XXXXXX";
    const int fd = ::mkstemp(modelo.data());
    if (fd < 0)
        return falharCom(Estado::Erro, falha, errno, QStringLiteral("arquivo de chave não foi criado"));
    bool ok = ::fchmod(fd, 0600) == 0 && escreverTudo(fd, chave->bytes, TAM_CHAVE) && ::fsync(fd) == 0;
    int e = errno;
    ::close(fd);
    if (!ok) {
        ::unlink(modelo.constData());
        return falharCom(Estado::Erro, falha, e ? e : EIO, QStringLiteral("arquivo de chave não foi gravado"));
    }
    ok = ::link(modelo.constData(), caminho.constData()) == 0;
    e = errno;
    ::unlink(modelo.constData());
    if (!ok) {
        if (e == EEXIST)  // created meanwhile by another instance: use that one
            return lerChave(caminho, chave, falha);
        return falharCom(Estado::Erro, falha, e, QStringLiteral("arquivo de chave não foi criado"));
    }
    return Estado::Ok;
}

} // namespace

QString caminhoChave()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Vorlak/qandu-protecao.key");
}

bool proteger(const QByteArray& claro, QByteArray* protegido, Falha* falha)
{
    if (protegido)
        protegido->clear();
    if (!iniciarSodium(falha))
        return false;
    const QByteArray caminho = QFile::encodeName(caminhoChave());
    Chave chave;
    Estado estado = lerChave(caminho, &chave, falha);
    if (estado == Estado::Invalida) {
        if (!afastarChave(caminho, falha))
            return false;
        estado = Estado::Ausente;
    }
    if (estado == Estado::Ausente)
        estado = criarChave(caminho, &chave, falha);
    if (estado != Estado::Ok)
        return false;

    QByteArray saida(static_cast<int>(TAM_NONCE + TAM_TAG) + claro.size(), '\0');
    auto* p = reinterpret_cast<unsigned char*>(saida.data());
    randombytes_buf(p, TAM_NONCE);
    crypto_secretbox_easy(p + TAM_NONCE, reinterpret_cast<const unsigned char*>(claro.constData()),
                          static_cast<unsigned long long>(claro.size()), p, chave.bytes);
    if (protegido)
        *protegido = saida;
    if (falha)
        *falha = Falha();
    return true;
}

bool desproteger(const QByteArray& protegido, QByteArray* claro, Falha* falha)
{
    if (claro)
        claro->clear();
    if (!iniciarSodium(falha))
        return false;
    if (static_cast<size_t>(protegido.size()) < TAM_NONCE + TAM_TAG)
        return falhar(falha, EINVAL, QStringLiteral("dado protegido curto demais"));
    Chave chave;
    if (lerChave(QFile::encodeName(caminhoChave()), &chave, falha) != Estado::Ok)
        return false;

    const auto* p = reinterpret_cast<const unsigned char*>(protegido.constData());
    const size_t tamSelado = static_cast<size_t>(protegido.size()) - TAM_NONCE;
    QByteArray saida(static_cast<int>(tamSelado - TAM_TAG), '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(saida.data()), p + TAM_NONCE,
                                   tamSelado, p, chave.bytes) != 0) {
        return falhar(falha, EBADMSG, QStringLiteral("dado alterado ou protegido com outra chave"));
    }
    if (claro)
        *claro = saida;
    if (falha)
        *falha = Falha();
    return true;
}

} // namespace ProtecaoDados
