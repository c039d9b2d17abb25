#ifndef GEOMETRIAJANELA_H
#define GEOMETRIAJANELA_H

// Window geometry read back from the settings, kept wholly within the screen.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QSettings;
class QWidget;

// The size a window takes from a stored one: the stored size when both sides are positive and
// no larger than a widget may be, else the default; then within the area less the frame, but
// never below the window's least size. An invalid area (no screen) bounds nothing.
QSize tamanhoNaTela(const QRect& area, const QSize& guardado, const QSize& padrao, const QSize& minimo = QSize(),
                    const QMargins& moldura = QMargins());

// The geometry of a window placed at a position: top-left of its frame and size of its inside,
// the size as tamanhoNaTela gives it and the frame moved the least that brings it wholly into
// the area; a window larger than the area keeps its top-left corner at the area's.
QRect geometriaNaTela(const QRect& area, const QSize& guardado, const QSize& padrao, const QPoint& posicao,
                      const QSize& minimo = QSize(), const QMargins& moldura = QMargins());

// The available area of the screen at the point (if any), else of the window's screen, else of
// the primary one; empty without a screen.
QRect areaDisponivel(const QWidget* janela, const QPoint* posicao = nullptr);

// Restores a window from the open group of the settings: its size from "size" (the default
// without one; an invalid default stands for the window's least size) and, when lerPosicao,
// its position from "pos". A window that its own code placed keeps that place when it fits.
// Each time it shows, at the size its layout gives it then, it is brought wholly onto its
// screen (a window larger than the screen keeps its top-left corner there).
void restaurarGeometria(QWidget* janela, QSettings& settings, const QSize& padrao, bool lerPosicao = false);

// The size of a window opened later, from "size" of the open group of the settings.
QSize tamanhoGuardadoNaTela(QSettings& settings, const QSize& padrao, const QWidget* referencia = nullptr);

// Grows a shown window, never shrinking it, to its layout's preferred size and to the width its
// lists' rows and its text views' documents need to show whole (words unbroken), keeping its
// centre where the screen allows; within its screen, which it then lies wholly on.
void ajustarAoConteudo(QWidget* janela);

// Brings a window (a floating dock or toolbar included) wholly onto its screen: its size within
// the screen and, when its place was set (by code or by the operator), that place moved the
// least; a window no one placed is left to the toolkit's placing.
void trazerParaATela(QWidget* janela);

#endif // GEOMETRIAJANELA_H
