#ifndef AVISOABERTURA_H
#define AVISOABERTURA_H

#include <QCoreApplication>
#include <QString>

class QWidget;

// The box of a window whose browser, or whose program for a file, could not be
// started: what was not opened and what to install.
class AvisoAbertura
{
    Q_DECLARE_TR_FUNCTIONS(AvisoAbertura)

public:
    enum Alvo { VideoOcorrencia, ChatOnline, RelatorioGerado, PosicoesGoogleEarth };

    static QString texto(Alvo alvo);
    // A warning over janela, under its window's title.
    static void mostrar(QWidget* janela, Alvo alvo);
};

#endif // AVISOABERTURA_H
