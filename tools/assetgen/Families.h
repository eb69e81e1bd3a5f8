#pragma once

class AssetWriter;

// One function per family of files of the data directory.
void makeMapIcons(AssetWriter& out);         // factory, service, petrol, town, priority sign
void makeTruckIcons(AssetWriter& out);       // the truck: at start, empty, partly and fully loaded
void makeTrailerMarks(AssetWriter& out);     // may carry / may not / penalty
void makeTrailerPictures(AssetWriter& out);  // the three trailers at their parking places
void makeFactoryPanelPictures(AssetWriter& out);  // arrow, water and electricity supply
void makeNoticePictures(AssetWriter& out);        // dump, certificates, warning, robbery
void makeBanners(AssetWriter& out);               // splash, pause and bankruptcy pictures
void makeTabIcons(AssetWriter& out);              // tab strip icons
void makeDesktopIcons(AssetWriter& out);          // the game's icon at the icon theme's sizes
void makeSounds(AssetWriter& out);                // warning, notice and misfortune sounds
