#ifndef SDEBUG_H
#define SDEBUG_H

#include <QObject>
#include <QString>
#include <QByteArray>
#include <cstdint>

// Program-wide debug log. One global instance (sdebug); the mask and the file
// come from the command line. Bits 1..16 are levels, 32 = file, 64 = console.
class SDebug : public QObject
{
public:
    enum Nivel : uint8_t {
        Metodos = 1,
        Erros = 2,
        BancoDados = 4,
        Testes = 8,
        Rede = 16,
        Arquivo = 32,
        Tela = 64
    };

    SDebug();
    ~SDebug() override;

    void iniciaDebug(uint8_t mascara, const QString& arquivo);
    void log(const char* arquivo, const char* funcao, int linha, uint8_t nivel, const char* formato, ...)
        __attribute__((format(printf, 6, 7)));
    void escreveArquivo(uint8_t nivel, const QString& texto);
    SDebug& operator<<(const QString& texto);
    static void imprime(const QString& texto);

    uint8_t getMascara() const { return mascara; }
    QString getArquivo() const { return nomeArquivo; }
    // True when a log call can produce output; call sites test it before formatting.
    bool ativo() const { return (mascara & (Arquivo | Tela)) != 0; }

    // "Class::method" out of the compiler's pretty function name.
    static QByteArray nomeFuncao(const char* prettyFunction);
    // Source path relative to the program's folder ("src/core/cliconf.cpp").
    static const char* arquivoRelativo(const char* arquivo);

private:
    uint8_t mascara;
    QString nomeArquivo;
};

extern SDebug sdebug;

// Call-site helper: the file, "Class::method" and the line are filled in here,
// and nothing is formatted while the log is silent.
#define SDEBUG(nivel, ...)                                                          \
    do {                                                                            \
        if (sdebug.ativo())                                                         \
            sdebug.log(SDebug::arquivoRelativo(__FILE__),                           \
                       SDebug::nomeFuncao(__PRETTY_FUNCTION__).constData(),         \
                       __LINE__, (nivel), __VA_ARGS__);                             \
    } while (0)

// Latin-1 bytes of a text, for "%s" arguments.
#define SDEBUG_TXT(texto) (QString(texto).toLatin1().constData())

#endif // SDEBUG_H
