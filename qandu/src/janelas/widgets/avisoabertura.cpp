#include "widgets/avisoabertura.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

QString AvisoAbertura::texto(Alvo alvo)
{
    const QString navegador = tr("Instale um navegador web (Chromium ou Firefox).");
    switch (alvo) {
    case VideoOcorrencia:
        return tr("Não foi possível abrir o vídeo da ocorrência.") + QLatin1Char('\n') + navegador;
    case ChatOnline:
        return tr("Não foi possível abrir o Chat-Online.") + QLatin1Char('\n') + navegador;
    case RelatorioGerado:
        return tr("Não foi possível abrir o relatório.") + QLatin1Char('\n') + navegador;
    case PosicoesGoogleEarth:
        return tr("Não foi possível abrir as posições dos veículos no Google Earth.") + QLatin1Char('\n')
               + tr("Instale um programa que abra arquivos .kml (como o Google Earth).");
    }
    return QString();
}

void AvisoAbertura::mostrar(QWidget* janela, Alvo alvo)
{
    QString titulo = janela ? janela->window()->windowTitle() : QString();
    if (titulo.isEmpty())
        titulo = QGuiApplication::applicationDisplayName();
    QMessageBox::warning(janela, titulo, texto(alvo));
}
