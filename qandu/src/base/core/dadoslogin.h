#ifndef DADOSLOGIN_H
#define DADOSLOGIN_H

#include <QMetaType>
#include <QString>
#include <cstdint>

// An operator login with its three permission masks (table login).
class dadosLogin
{
public:
    dadosLogin();
    dadosLogin(uint32_t logoid, const QString& loglogin, const QString& lognome, const QString& logemail,
               const QString& logsenha, uint64_t logpermissao_visualizacao, uint64_t logpermissao_comando,
               uint64_t logpermissao_especial);
    dadosLogin(const dadosLogin&) = default;
    dadosLogin(dadosLogin&&) = default;
    dadosLogin& operator=(const dadosLogin&) = default;
    dadosLogin& operator=(dadosLogin&&) = default;
    ~dadosLogin() = default;

    QString getClasse() const { return classe; }
    uint32_t getLogoid() const { return logoid; }
    QString getLoglogin() const { return loglogin; }
    QString getLognome() const { return lognome; }
    QString getLogemail() const { return logemail; }
    QString getLogsenha() const { return logsenha; }
    uint64_t getLogpermissao_visualizacao() const { return logpermissao_visualizacao; }
    uint64_t getLogpermissao_comando() const { return logpermissao_comando; }
    uint64_t getLogpermissao_especial() const { return logpermissao_especial; }

    QString classe;
    uint32_t logoid = 0;
    QString loglogin;
    QString lognome;
    QString logemail;
    QString logsenha;
    uint64_t logpermissao_visualizacao = 0;
    uint64_t logpermissao_comando = 0;
    uint64_t logpermissao_especial = 0;
};

Q_DECLARE_METATYPE(dadosLogin)

#endif // DADOSLOGIN_H
