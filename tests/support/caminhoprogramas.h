#ifndef CAMINHOPROGRAMAS_H
#define CAMINHOPROGRAMAS_H

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

// A search path (PATH) that holds only the given stand-in programs, shell scripts named
// by their keys, while the object lives. Scripts call other programs by full path.
class CaminhoProgramas
{
public:
    explicit CaminhoProgramas(const QMap<QString, QByteArray>& programas = {}) : antes(qgetenv("PATH"))
    {
        for (auto it = programas.cbegin(); it != programas.cend(); ++it) {
            QFile script(pasta.filePath(it.key()));
            if (script.open(QIODevice::WriteOnly))
                script.write("#!/bin/sh\n" + it.value() + '\n');
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(pasta.path()));
    }
    ~CaminhoProgramas() { qputenv("PATH", antes); }
    CaminhoProgramas(const CaminhoProgramas&) = delete;
    CaminhoProgramas& operator=(const CaminhoProgramas&) = delete;

    QString arquivo(const QString& nome) const { return pasta.filePath(nome); }

private:
    QTemporaryDir pasta;
    QByteArray antes;
};

#endif
