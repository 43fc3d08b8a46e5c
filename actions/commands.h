#pragma once

// The command words' routines, one file per family.

#include "actions/command_context.h"

namespace zk::cmd {

// Page switching (page_commands.cpp).
void ns(CommandContext& c);

// Display commands (display_commands.cpp).
void ukaz(CommandContext& c);
void texton(CommandContext& c);
void textoff(CommandContext& c);
void onoffobrenab(CommandContext& c);
void onoffobr(CommandContext& c);
void onoffobrtop(CommandContext& c);
void onoffgif(CommandContext& c);
void onobrtop(CommandContext& c);
void onobr(CommandContext& c);
void offobr(CommandContext& c);
void onobrtext(CommandContext& c);
void studnaplus(CommandContext& c);
void onstit(CommandContext& c);
void leftpopis(CommandContext& c);
void rightpopis(CommandContext& c);
void onpopis(CommandContext& c);
void onpopisd(CommandContext& c);
void zf(CommandContext& c);
void zobrazujsouradnice(CommandContext& c);
void presunujobjekty(CommandContext& c);

// Overlay pages (panel_commands.cpp).
void panelon(CommandContext& c);
void paneloff(CommandContext& c);

// Window commands (window_commands.cpp).
void minim(CommandContext& c);
void kk(CommandContext& c);
void staytop(CommandContext& c);
void stayontop(CommandContext& c);
void stayontoponstart(CommandContext& c);

// Movement, layer views, the detail view, statistics (movement_commands.cpp).
void zapnipresun(CommandContext& c);
void zapnipresunluz(CommandContext& c);
void abiotprav(CommandContext& c);
void abiotlev(CommandContext& c);
void abiotoff(CommandContext& c);
void vrstva(CommandContext& c);
void maxd(CommandContext& c);
void statistika(CommandContext& c);

// The placement exercises' evaluations and solutions (exercise_commands.cpp).
void vyhodnotles(CommandContext& c);
void spravneles(CommandContext& c);
void vyhodnotles2(CommandContext& c);
void spravneles2(CommandContext& c);
void vyhodnotluz(CommandContext& c);
void spravneluz(CommandContext& c);
void vyhodnotluzspr2(CommandContext& c);
void spravneluz2(CommandContext& c);
void vyhodnotpram(CommandContext& c);

// The relation grid's evaluation, stored solutions and search (exercise_commands.cpp).
void vyhodnocenistrednihra(CommandContext& c);
void resenistredni(CommandContext& c);
void resenistredni2(CommandContext& c);

// The photo games (photo_game_commands.cpp).
void startpuzzle(CommandContext& c);
void startodkr(CommandContext& c);
void odkrNE(CommandContext& c);
void ramecekupuzzle(CommandContext& c);

// Movies (movie_commands.cpp).
void flashframe(CommandContext& c);
void flashplay(CommandContext& c);
void changeflash(CommandContext& c);

// Connecting pairs and the label-finding exercises (pairing_commands.cpp).
void spravnepropojeni(CommandContext& c);
void vyhodnotpangea(CommandContext& c);
void vyhodnotpangea2(CommandContext& c);
void vyhodnotkras(CommandContext& c);
void zkras(CommandContext& c);

// Other programs and files (file_commands.cpp).
void spusti(CommandContext& c);
void spustifile(CommandContext& c);
void ulozfile(CommandContext& c);

}  // namespace zk::cmd
