#ifndef PROCESSOQANDU_H
#define PROCESSOQANDU_H

// The qandu program run by a process test: settings in a folder of its own pointing at
// the test service, offscreen, with the preloaded operator typing the password.

#include <QProcessEnvironment>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

inline QProcessEnvironment ambienteQandu(const QTemporaryDir& pasta, quint16 porta, const QString& login,
                                         const QString& senha, const QString& bibliotecaOperador)
{
    {
        QSettings s(pasta.filePath(QStringLiteral("config/Vorlak/qandu.conf")), QSettings::IniFormat);
        s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        s.setValue(QStringLiteral("janConfig/porta"), porta);
        s.setValue(QStringLiteral("janLogin/login"), login);
        s.setValue(QStringLiteral("janLogin/usuario"), QStringLiteral("Operador"));
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), pasta.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), pasta.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("HOME"), pasta.path());
    env.insert(QStringLiteral("LD_PRELOAD"), bibliotecaOperador);
    env.insert(QStringLiteral("QANDU_AUTOPILOTO_SENHA"), senha);
    // The preloaded operator comes before the sanitizer's runtime.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:verify_asan_link_order=0"));
    return env;
}

#endif // PROCESSOQANDU_H
