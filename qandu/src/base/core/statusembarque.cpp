#include "core/statusembarque.h"

#include <QCoreApplication>

QString textoStatusEmbarque(const char* contexto, char status, const QString& data)
{
    switch (status) {
    case 'P':
        return QCoreApplication::translate(contexto, "Pendente desde %1").arg(data);
    case 'E':
        return QStringLiteral("<font color='green'>")
            + QCoreApplication::translate(contexto, "Executado em %1").arg(data) + QStringLiteral("</font>");
    case 'C':
        return QStringLiteral("<font color='red'>")
            + QCoreApplication::translate(contexto,
                                          "Falha no embarque/desembarque. Por favor, realize a operação novamente.")
            + QStringLiteral("</font>");
    default:
        return QCoreApplication::translate(contexto, "Não há dados disponíveis sobre o status do último embarque");
    }
}
